/*
 * Keeps a model of the audio state in place of sound. Loading hands out ids, later calls look the
 * file up by id, and the calls that act add a line to log_. Volumes and fades are left to
 * volumes_, which is told the time through update.
 */
#include "engine/doubles/recording_audio.hpp"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

// Stream formatting drops trailing zeros, so 1.0 is logged as 1, where std::to_string would give
// 1.000000.
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

SoundId RecordingAudio::loadSound(const std::string& path) {
    sounds_.push_back(path);
    log_.push_back("loadSound " + path);
    // The id is the new count, so ids start at 1, and loading a path twice gives two ids.
    return static_cast<SoundId>(sounds_.size());
}

void RecordingAudio::playSound(SoundId sound) {
    if (sound < 1 || sound > static_cast<SoundId>(sounds_.size())) {
        log_.push_back("playSound ?");
        return;
    }
    const std::string& file = sounds_[static_cast<std::size_t>(sound - 1)];
    effects_.push_back(file);
    log_.push_back("playSound " + file);
}

StreamId RecordingAudio::loadStream(const std::string& path) {
    const StreamId id = nextStream_++;
    streams_[id] = path;
    log_.push_back("loadStream " + path);
    return id;
}

void RecordingAudio::playStream(StreamId stream, int channel) {
    auto it = streams_.find(stream);
    if (it == streams_.end()) {
        log_.push_back("playStream ? " + std::to_string(channel));
        return;
    }
    // A new stream replaces the one on the channel, and a stream may be on several channels.
    playing_[channel] = stream;
    log_.push_back("playStream " + it->second + " " + std::to_string(channel));
}

void RecordingAudio::setVolume(int channel, double volume) {
    volumes_.set(channel, volume);
    log_.push_back("setVolume " + std::to_string(channel) + " " + number(volume));
}

void RecordingAudio::fadeVolume(int channel, double volume, double timeMs) {
    volumes_.fade(channel, volume, timeMs);
    log_.push_back("fadeVolume " + std::to_string(channel) + " " + number(volume) + " " +
                   (timeMs < 0 ? std::string("default") : number(timeMs)));
}

double RecordingAudio::volume(int channel) const {
    return volumes_.volume(channel);
}

void RecordingAudio::stopAll() {
    // Only the channels are emptied; the streams stay loaded and can be played again.
    playing_.clear();
    log_.push_back("stopAll");
}

void RecordingAudio::releaseStream(StreamId stream) {
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    // The stream leaves each channel it is on before its entry goes, so playing_ keeps no id
    // without a file.
    for (auto p = playing_.begin(); p != playing_.end();) {
        p = p->second == stream ? playing_.erase(p) : std::next(p);
    }
    log_.push_back("releaseStream " + it->second);
    streams_.erase(it);
}

void RecordingAudio::update(double nowMs) {
    volumes_.update(nowMs);
}

std::string RecordingAudio::streamOn(int channel) const {
    auto it = playing_.find(channel);
    if (it == playing_.end()) return "";
    auto s = streams_.find(it->second);
    return s == streams_.end() ? "" : s->second;
}

int RecordingAudio::liveStreams() const {
    return static_cast<int>(streams_.size());
}

}  // namespace engine
