#include "engine/doubles/recording_audio.hpp"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

SoundId RecordingAudio::loadSound(const std::string& path) {
    sounds_.push_back(path);
    log_.push_back("loadSound " + path);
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
    playing_[channel] = stream;
    log_.push_back("playStream " + it->second + " " + std::to_string(channel));
}

void RecordingAudio::setVolume(int channel, double volume) {
    fades_.erase(channel);
    volumes_[channel] = std::clamp(volume, 0.0, 1.0);
    log_.push_back("setVolume " + std::to_string(channel) + " " + number(volume));
}

void RecordingAudio::fadeVolume(int channel, double volume, double timeMs) {
    const double time = timeMs < 0 ? kDefaultFadeMs : timeMs;
    fades_[channel] = Fade{this->volume(channel), std::clamp(volume, 0.0, 1.0), time, now_};
    log_.push_back("fadeVolume " + std::to_string(channel) + " " + number(volume) + " " +
                   (timeMs < 0 ? std::string("default") : number(timeMs)));
}

double RecordingAudio::volume(int channel) const {
    auto fade = fades_.find(channel);
    if (fade != fades_.end()) {
        const Fade& f = fade->second;
        const double k = f.time <= 0 ? 1.0 : std::clamp((now_ - f.start) / f.time, 0.0, 1.0);
        return f.from + (f.to - f.from) * k;
    }
    auto v = volumes_.find(channel);
    return v == volumes_.end() ? 1.0 : v->second;
}

void RecordingAudio::stopAll() {
    playing_.clear();
    log_.push_back("stopAll");
}

void RecordingAudio::releaseStream(StreamId stream) {
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    for (auto p = playing_.begin(); p != playing_.end();) {
        p = p->second == stream ? playing_.erase(p) : std::next(p);
    }
    log_.push_back("releaseStream " + it->second);
    streams_.erase(it);
}

void RecordingAudio::update(double nowMs) {
    now_ = nowMs;
    for (auto it = fades_.begin(); it != fades_.end();) {
        const Fade& f = it->second;
        if (f.time <= 0 || now_ - f.start >= f.time - 1e-6) {
            volumes_[it->first] = f.to;
            it = fades_.erase(it);
        } else {
            ++it;
        }
    }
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
