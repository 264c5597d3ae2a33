/*
 * Plays a text script against a running game. runNested reads a line, drops its comment and hands
 * the rest as a Line cursor to command, which finds the first word in a table and calls the member
 * function beside it. That function reads its own arguments and returns nothing on success or a
 * message, and a message ends the run at that line. Input and time commands drive the engine,
 * while expect looks in a second table and compares the game's state with the script. The runner
 * keeps a quit flag, a stop signal and marks into the lists of sounds and spoken words between
 * lines.
 */
#include "shell/session/script.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/atomic_file.hpp"
#include "engine/decimal_text.hpp"
#include "overlay/items.hpp"
#include "shell/core/text_escape.hpp"
#include "store/store.hpp"

namespace shell {

namespace {

// The step of drag, which sends one move after each advance of this length.
constexpr double kFrameMs = 1000.0 / engine::kFramesPerSecond;

// Cuts a `#` comment that starts the line or follows a space, outside quotes.
std::string withoutComment(const std::string& text) {
    // Whether the scan stands inside a double-quoted text, where a # is part of the text.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the text.
        // In `expect text "a \" #b" # note` the first # is still quoted and stays, and the cut
        // falls at the second.
        if (text[i] == '\\' && quoted) {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == '#' && !quoted &&
                   (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
            // A # inside a word does not get here: a name such as `take#2.mp3` stays whole,
            // because the character before the # is not a space.
            return text.substr(0, i);
        }
    }
    // A quote that is never closed keeps any later # as text, so the command sees it and can
    // refuse the line.
    return text;
}

// A text as a failure message shows it: quoted, a line break as \n.
std::string shown(const std::string& text) {
    return "\"" + escapedText(text) + "\"";
}

// Fixed notation with no decimals, because a stream's default would print 1000000 as 1e+06 in a
// message about limits.
std::string shownNumber(double value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << value;
    return out.str();
}

// Scripts and messages write an empty value as the word none. Both sides of a comparison have to
// go through the same spelling before expectEqual sees them.
std::string orNone(const std::string& value) {
    return value.empty() ? "none" : value;
}

// The way back from orNone. The pair, orNone(fromNone(x)), leaves `none` as it is and also gives
// an empty value the same spelling.
std::string fromNone(const std::string& value) {
    return value == "none" ? "" : value;
}

// Line covers an empty line too; End means that no character was left. The two have to differ, or
// a blank line would end the script.
enum class Read { Line, End, TooLong, Failed };

// One line without its line feed, of at most kLongestLine characters: a file with an endless
// line is refused before it fills the memory.
Read readLine(std::istream& in, std::string& text) {
    text.clear();
    for (auto c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return Read::Line;
        // Tested after the line feed and before the character is added: a line of exactly
        // kLongestLine characters passes if its line feed comes next, and one more character is
        // refused.
        if (text.size() == kLongestLine) return Read::TooLong;
        text += static_cast<char>(c);
    }
    // Asked before the text is looked at, so that half a line cut off by a read error is not run
    // as a command.
    if (in.bad()) return Read::Failed;
    // A last line without a line feed still counts as a line; the call after it finds nothing and
    // returns End.
    return text.empty() ? Read::End : Read::Line;
}

// A file name with no folder in it, so that what a script names stays in the folder it is meant
// for, and no control character, so that the console lines that name the file print as they are.
bool isPlainName(const std::string& name) {
    // The names . and .. hold no slash but mean folders, so they are refused by hand. The cast in
    // the test below is needed because iscntrl is undefined for a negative char.
    return !name.empty() && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(), [](char c) {
               return c == '/' || std::iscntrl(static_cast<unsigned char>(c));
           });
}

bool endsWith(const std::string& text, const std::string& end) {
    // The length goes first: with a shorter text the unsigned subtraction would wrap round, and
    // compare would throw for a position past the end.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Compares the two texts as they will be printed, so callers must spell both sides alike, through
// shown or orNone. Nothing returned means that the expectation holds.
std::optional<std::string> expectEqual(const std::string& what, const std::string& expected,
                                       const std::string& found) {
    if (expected == found) return std::nullopt;
    return "expected " + what + " " + expected + ", found " + found;
}

}  // namespace

// One command line, read from left to right.
class ScriptRunner::Line {
  public:
    // Holds its own copy of the text, so a copied Line is a second cursor that can read ahead
    // without moving the first. expectText and expectFile rely on that.
    explicit Line(std::string text) : text_(std::move(text)) {}

    // Moves past spaces, which is why it is not const. That loses nothing for the readers below,
    // as each of them skips spaces first.
    bool atEnd() {
        skipSpaces();
        return pos_ == text_.size();
    }

    // Gives an empty string at the end of the line, which callers take as an argument not given.
    std::string word() {
        skipSpaces();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    std::optional<double> number() {
        const std::string token = word();
        const std::optional<double> value = engine::parseDecimal(token);
        // Infinity and NaN are refused here, so the range checks of the commands need not think of
        // them: NaN would pass outside(), since it is neither below nor above a limit.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        return value;
    }

    // The rest of the line, for names that may hold spaces ("Zingy swish.mp3").
    std::string rest() {
        // Spaces inside the name stay, those at both ends go. A carriage return before the line
        // feed counts as a space, so it does not become part of the name.
        skipSpaces();
        std::string out = text_.substr(pos_);
        pos_ = text_.size();
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        return out;
    }

    // A double-quoted text with \n, \" and \\ escapes.
    std::optional<std::string> quoted() {
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
        std::string out;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '"') {
                // Steps past the closing quote, so that the caller's atEnd can tell whether
                // anything follows the text.
                ++pos_;
                return out;
            }
            // A backslash that is the line's last character has nothing to escape and is kept, but
            // the text then has no closing quote and the whole is refused.
            if (c == '\\' && pos_ + 1 < text_.size()) {
                const char next = text_[++pos_];
                // Only n has a meaning of its own; any other escaped character stands for itself,
                // which covers the quote and the backslash.
                out += next == 'n' ? '\n' : next;
            } else {
                out += c;
            }
        }
        return std::nullopt;  // no closing quote
    }

  private:
    void skipSpaces() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

// Pointers and not references, because restartCommand points them at another game in the middle of
// a script.
ScriptRunner::ScriptRunner(ScriptContext context)
    : context_(std::move(context)), engine_(&context_.engine), services_(&context_.services) {}

ScriptResult ScriptRunner::run(std::istream& script) {
    // Depth 0 is the script itself; each include adds one.
    ScriptResult result = runNested(script, 0);
    // Shots are written while the script plays on: one that could not be (the renderer has said
    // which, and why) fails the run at its end, at the line of the first shot.
    if (!engine_->renderer().finishScreenshots() && result.passed) {
        // finishScreenshots stands first in the condition, so it is called after a failed script
        // too; only a passed result is replaced, and an earlier failure keeps its own line and
        // message.
        result = {false, firstShotLine_, "not every screenshot could be written"};
    }
    return result;
}

// Runs one stream to its end, to the first failure or to a quit. Line numbers start at 1 for each
// stream. Since quit_ belongs to the runner, a quit inside an included script also ends the
// scripts that include it, and they count as passed.
ScriptResult ScriptRunner::runNested(std::istream& script, int depth) {
    std::string text;
    for (int number = 1; !quit_; ++number) {
        const Read read = readLine(script, text);
        if (read == Read::End) break;
        if (read == Read::TooLong) {
            // The true in fourth place marks a script that could not be read; a command that fails
            // leaves it at its default.
            return {false, number,
                    "a line longer than " + std::to_string(kLongestLine) + " characters", true};
        }
        if (read == Read::Failed) return {false, number, "the file cannot be read", true};
        Line line(withoutComment(text));
        // Blank lines and lines with only a comment are not run but are counted, so the reported
        // number is the one in the file.
        if (line.atEnd()) continue;
        // Follows only the outermost script: while an include runs, line_ stays at the include's
        // line. shotCommand takes its line from here, so a shot in an included script is reported
        // at the include.
        if (depth == 0) line_ = number;
        std::optional<std::string> failure = command(line, depth);
        // Asked for after the command has run, because a restart may have changed engine_.
        engine::Random& random = engine_->random();
        // The random source keeps a complaint about forced draws until someone asks, so it is read
        // after each command and charged to the line during which it arose. It is then cleared so
        // that it is not reported twice. A failure of the command itself goes first.
        if (!failure && !random.forceError().empty()) {
            failure = "random: " + random.forceError();
            random.clearForceError();
        }
        if (failure) return {false, number, *failure};
        // Also reached after a wait or drag that a signal cut short, so a command that ended early
        // is not taken for a finished one.
        if (stopped()) return {false, number, "stopped by a signal", false, signal_};
    }
    return {};
}

// Runs as a script of its own at depth 0, so the caller gets the bare message without a line
// number. A stop signal comes back as a message too, and after a quit nothing is run and no
// failure is given.
std::optional<std::string> ScriptRunner::runLine(const std::string& text) {
    std::istringstream in(text);
    const ScriptResult result = runNested(in, 0);
    if (result.passed) return std::nullopt;
    return result.message;
}

std::optional<std::string> ScriptRunner::include(const std::string& file, int depth) {
    if (file.empty()) return "include needs a file name";
    if (!isPlainName(file)) {
        return "include needs the name of a script beside this one, not " + shown(file);
    }
    // The outermost script counts as one. Were the limit 3, depths 0 and 1 could include and depth
    // 2 could not, which makes three scripts open at once. This is also what ends a script that
    // includes itself.
    if (depth + 1 >= kDeepestInclude) {
        return "include goes deeper than " + std::to_string(kDeepestInclude) + " scripts";
    }
    const std::filesystem::path path = context_.folder / file;
    std::error_code ec;
    // Only a file of its own: a link may lead anywhere, and a pipe or a device never ends.
    const auto type = std::filesystem::symlink_status(path, ec).type();
    if (type == std::filesystem::file_type::directory)
        return "cannot include " + file + ": a folder";
    // A file that is not there passes this test on purpose: opening it fails below and gives the
    // plain message.
    if (type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::not_found) {
        return "cannot include " + file + ": not a plain file";
    }
    std::ifstream in(path);
    if (!in) return "cannot include " + file;
    const ScriptResult result = runNested(in, depth + 1);
    if (result.passed) return std::nullopt;
    // A stop signal is the whole run's, not the included script's.
    if (result.signal != 0) return std::nullopt;
    // The inner file and line become part of the message, and each outer include puts its own in
    // front, so a failure two scripts deep shows the whole way to it.
    return describeFailure(file, result);
}

bool ScriptRunner::stopped() {
    // Once a signal has been seen it is kept and the source is not asked again, so the answer
    // cannot go back to false. Without a stopSignal function the run is not stopped this way.
    if (signal_ == 0 && context_.stopSignal) signal_ = context_.stopSignal();
    return signal_ != 0;
}

namespace {

// Both limits themselves are allowed.
bool outside(double value, double lowest, double highest) {
    return value < lowest || value > highest;
}

// Looks at the first count numbers only: drag passes 4 of its 5, as the last is a time. The vector
// must hold at least that many, which readNumbers has made sure of.
bool offStage(const std::vector<double>& numbers, std::size_t count) {
    return std::any_of(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(count),
                       [](double v) { return outside(v, -kFarthestPoint, kFarthestPoint); });
}

std::string pointRange(const std::string& name) {
    return name + " needs points from " + shownNumber(-kFarthestPoint) + " to " +
           shownNumber(kFarthestPoint);
}

std::string timeRange(const std::string& name) {
    return name + " needs a time from 0 to " + shownNumber(kLongestWaitMs) + " ms";
}

std::optional<engine::TouchPhase> phaseNamed(const std::string& name) {
    if (name == "press") return engine::TouchPhase::Began;
    if (name == "move") return engine::TouchPhase::Moved;
    if (name == "release") return engine::TouchPhase::Ended;
    if (name == "cancel") return engine::TouchPhase::Cancelled;
    return std::nullopt;
}

// Whatever is not suspend or resume is an Exit, so a new row in the table that uses
// appEventCommand needs its own branch here.
engine::AppEvent appEventNamed(const std::string& name) {
    if (name == "suspend") return engine::AppEvent::Suspend;
    if (name == "resume") return engine::AppEvent::Resume;
    return engine::AppEvent::Exit;
}

}  // namespace

// The one list of the commands: the help and the README show it, the runner runs from it.
const std::vector<ScriptRunner::Command>& ScriptRunner::commands() {
    // Built once, at the first call. Several names share one function, which gets the name as its
    // first argument and tells them apart by it. A new row for such a function therefore needs the
    // function to know the name as well.
    static const std::vector<Command> table = {
        {"wait", "MS", "advance game time", &ScriptRunner::waitCommand},
        {"tap", "X Y", "a touch that begins and ends at one point, no time passing",
         &ScriptRunner::tapCommand},
        {"press", "X Y", "a touch that begins", &ScriptRunner::touchCommand},
        {"move", "X Y", "a touch that moves", &ScriptRunner::touchCommand},
        {"release", "X Y", "a touch that ends", &ScriptRunner::touchCommand},
        {"cancel", "X Y", "a touch that is cancelled", &ScriptRunner::touchCommand},
        {"key", "NAME [until PLACE]",
         "a key pressed and let go: space, enter, right, left, up, down, tab, shift+tab, "
         "escape, pageup, pagedown, wheelup, wheeldown, h (the reveal), v (the voice), t "
         "(readable text); with until, pressed until the "
         "focus is on PLACE (fails after a whole round of places)",
         &ScriptRunner::keyCommand},
        {"keydown", "NAME", "a key pressed", &ScriptRunner::keyCommand},
        {"keyup", "NAME", "a key let go", &ScriptRunner::keyCommand},
        {"pad", "NAME [until PLACE]",
         "a gamepad button pressed and let go: a, b, x, y, start, back, up, down, left, "
         "right (the D-pad), leftshoulder, rightshoulder; until as for key",
         &ScriptRunner::padCommand},
        {"point", "X Y", "the mouse moved there with no button down (it hides the focus)",
         &ScriptRunner::pointCommand},
        {"drag", "X1 Y1 X2 Y2 MS", "began, a move every display frame, ended",
         &ScriptRunner::dragCommand},
        {"suspend", "", "the application event", &ScriptRunner::appEventCommand},
        {"resume", "", "the application event", &ScriptRunner::appEventCommand},
        {"quit", "", "the application event; it also ends the script",
         &ScriptRunner::appEventCommand},
        {"restart", "",
         "quit, then start again from the save files on the start menu, as a new launch would",
         &ScriptRunner::restartCommand},
        {"include", "FILE", "the commands of a script beside this one (a plain name), in place",
         &ScriptRunner::includeCommand},
        {"random", "N", "the next random draw returns N", &ScriptRunner::randomCommand},
        {"shot", "FILE.png",
         "a screenshot (a plain name) into the shots folder, or the working folder",
         &ScriptRunner::shotCommand},
        {"go", "NAME", "an instant switch to a scene, as --scene starts there",
         &ScriptRunner::goCommand},
        {"record", "NAME", "saves the variable, as a scene records a fact",
         &ScriptRunner::setUpCommand},
        {"give", "ITEM", "adds one of the game's items to the briefcase, as a scene hands one over",
         &ScriptRunner::setUpCommand},
        {"expect", "WHAT ...", "fails the script unless it holds (the expectations below)",
         &ScriptRunner::expectCommand},
    };
    return table;
}

const std::vector<ScriptRunner::Command>& ScriptRunner::expectations() {
    // A pair such as var and no-var shares one function, which compares the name with the positive
    // one and takes the other as a wish for absence.
    static const std::vector<Command> table = {
        {"scene", "NAME", "the scene on screen", &ScriptRunner::expectScene},
        {"text", "\"TEXT\" | none", "the text overlay (\"\\n\" a line break, \"\\\"\" a quote)",
         &ScriptRunner::expectText},
        {"var", "NAME", "a saved variable", &ScriptRunner::expectVariable},
        {"no-var", "NAME", "no such saved variable", &ScriptRunner::expectVariable},
        {"item", "NAME", "an item in the briefcase", &ScriptRunner::expectItem},
        {"no-item", "NAME", "no such item in the briefcase", &ScriptRunner::expectItem},
        {"song", "FILE | none", "the stored current song", &ScriptRunner::expectSong},
        {"music", "FILE | none", "the song on the music channel (none after a stop request)",
         &ScriptRunner::expectMusic},
        {"shown", "NAME", "an object by name, on screen with alpha above 0",
         &ScriptRunner::expectShown},
        {"hidden", "NAME", "an object by name, not on screen", &ScriptRunner::expectShown},
        {"sound", "FILE", "an effect of that file played since the last expect sound",
         &ScriptRunner::expectSound},
        {"file", "NAME \"TEXT\" | none",
         "a save file's whole content (\"\" when empty), or no such file",
         &ScriptRunner::expectFile},
        {"focus", "NAME | none", "the name of the place the keyboard focus is on",
         &ScriptRunner::expectFocus},
        {"spoken", "\"TEXT\"", "words the voice said since the last expect spoken",
         &ScriptRunner::expectSpoken},
    };
    return table;
}

std::vector<ScriptCommandHelp> ScriptRunner::help() {
    std::vector<ScriptCommandHelp> rows;
    for (const Command& c : commands()) rows.push_back({c.name, c.arguments, c.help});
    for (const Command& c : expectations())
        rows.push_back({std::string("expect ") + c.name, c.arguments, c.help});
    return rows;
}

std::string scriptCommandList() {
    std::string list;
    for (const ScriptCommandHelp& row : ScriptRunner::help()) {
        const std::string left = row.name + (row.arguments.empty() ? "" : " ") + row.arguments;
        // Fills the left column to 32 characters: `wait MS` has 7 and gets 25 spaces. A longer one
        // gets a single space, so that the subtraction cannot wrap round.
        list += "  " + left + std::string(left.size() < 32 ? 32 - left.size() : 1, ' ') + row.help +
                "\n";
    }
    return list;
}

std::optional<std::string> ScriptRunner::command(Line& line, int depth) {
    const std::string name = line.word();
    for (const Command& c : commands()) {
        // The cursor now stands after the command's name, so each function reads from its first
        // argument.
        if (name == c.name) return (this->*c.run)(name, line, depth);
    }
    return "unknown command \"" + name + "\"";
}

// Adds exactly count numbers to the vector or returns a message, so callers may index it freely
// afterwards. Text left over is an error. A count of 0 serves commands without arguments, for
// which only that last check matters.
std::optional<std::string> ScriptRunner::readNumbers(const std::string& name, Line& line, int count,
                                                     std::vector<double>& numbers) {
    for (int i = 0; i < count; ++i) {
        const auto value = line.number();
        if (!value) return name + " needs " + std::to_string(count) + " number(s)";
        numbers.push_back(*value);
    }
    if (!line.atEnd()) return "unexpected \"" + line.rest() + "\" after " + name;
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::waitCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 1, numbers)) return error;
    if (outside(numbers[0], 0, kLongestWaitMs)) return timeRange(name);
    advance(numbers[0]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::tapCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 2, numbers)) return error;
    if (offStage(numbers, 2)) return pointRange(name);
    // Both calls come with no advance between them, so nothing that waits for game time can happen
    // during the touch.
    engine_->touch(engine::TouchPhase::Began, numbers[0], numbers[1]);
    engine_->touch(engine::TouchPhase::Ended, numbers[0], numbers[1]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::touchCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 2, numbers)) return error;
    if (offStage(numbers, 2)) return pointRange(name);
    // Taken without a test, because only the four names that phaseNamed knows lead here from the
    // table.
    engine_->touch(*phaseNamed(name), numbers[0], numbers[1]);
    return std::nullopt;
}

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::optional<std::string> ScriptRunner::keyCommand(const std::string& name, Line& line, int) {
    const std::optional<engine::Key> key = engine::keyNamed(line.word());
    const bool pressed = name == "key";
    // For keydown and keyup anything after the key is refused here. For key it is left on the
    // line, as pressOrSeek reads the until part.
    if (!key || (!pressed && !line.atEnd())) {
        return name + " needs one of " + joined(engine::keyNames());
    }
    if (pressed) return pressOrSeek(name, *key, line);
    engine_->key(*key, name == "keyup" ? engine::KeyPhase::Up : engine::KeyPhase::Down);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::padCommand(const std::string& name, Line& line, int) {
    const std::optional<engine::PadButton> button = engine::buttonNamed(line.word());
    if (!button) return name + " needs one of " + joined(engine::buttonNames());
    // A button is turned into the key it stands for and then goes the same way as key, until
    // included.
    return pressOrSeek(name, engine::keyOf(*button), line);
}

std::optional<std::string> ScriptRunner::pressOrSeek(const std::string& name, engine::Key key,
                                                     Line& line) {
    const auto press = [&] {
        engine_->key(key, engine::KeyPhase::Down);
        engine_->key(key, engine::KeyPhase::Up);
    };
    // With nothing more on the line it is one plain press; otherwise only `until PLACE` is
    // accepted, where PLACE is the rest of the line and may hold spaces.
    if (line.atEnd()) {
        press();
        return std::nullopt;
    }
    const std::string until = line.word();
    const std::string place = line.rest();
    if (until != "until" || place.empty()) return name + " takes nothing after it but until PLACE";
    const engine::PlaceFocus& focus = engine_->placeFocus();
    // Asked anew before each press. With no focus it gives none, so `until none` presses until the
    // focus is gone.
    const auto focused = [&] {
        const std::optional<engine::Place> now = focus.current();
        return now ? now->name : std::string("none");
    };
    // A whole round of places, and one more to come back to the first.
    const std::size_t round = focus.places().size() + 1;
    // The focus is tested before the press, so a place that already has it needs no press at all,
    // and it is tested once more after the last one before the search gives up.
    for (std::size_t pressed = 0; focused() != place; ++pressed) {
        if (pressed == round) {
            std::vector<std::string> names;
            for (const engine::Place& each : focus.places()) names.push_back(shown(each.name));
            return "no place " + shown(place) +
                   " in a whole round of the places: " + orNone(joined(names));
        }
        press();
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::pointCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 2, numbers)) return error;
    if (offStage(numbers, 2)) return pointRange(name);
    engine_->pointerMoved({numbers[0], numbers[1]});
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::dragCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 5, numbers)) return error;
    if (offStage(numbers, 4)) return pointRange(name);
    if (outside(numbers[4], 0, kLongestWaitMs)) return timeRange(name);
    drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]}, numbers[4]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::appEventCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 0, numbers)) return error;
    const engine::AppEvent event = appEventNamed(name);
    engine_->appEvent(event);
    // The flag ends the loop in runNested after this line, so no later command can set it back.
    quit_ = event == engine::AppEvent::Exit;
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::randomCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 1, numbers)) return error;
    // Both tests come before the cast to int below, which would drop the fraction of 2.5 silently
    // and is undefined for a value that an int cannot hold.
    if (numbers[0] != std::floor(numbers[0]) || outside(numbers[0], -kLargestDraw, kLargestDraw)) {
        return "random needs a whole number from " + shownNumber(-kLargestDraw) + " to " +
               shownNumber(kLargestDraw);
    }
    engine_->random().force(static_cast<int>(numbers[0]));
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::goCommand(const std::string&, Line& line, int) {
    const std::string scene = line.word();
    if (scene.empty() || !line.atEnd()) return "go needs one scene name";
    // Asked first, so that a misspelt scene fails at this line with its name.
    if (!engine_->director().hasScene(scene)) return "there is no scene " + scene;
    engine_->director().gotoScene(scene, engine::Transition::Instant);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::shotCommand(const std::string&, Line& line, int) {
    const std::string file = line.rest();
    if (!isPlainName(file) || !endsWith(file, ".png")) {
        return "shot needs a file name ending in .png, with no folder in it";
    }
    // Only the first shot's line is kept, since run learns at the end merely that some shot
    // failed. Lines count from 1, so 0 means no shot yet.
    if (firstShotLine_ == 0) firstShotLine_ = line_;
    shot(file);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::restartCommand(const std::string& name, Line& line, int) {
    std::vector<double> numbers;
    if (auto error = readNumbers(name, line, 0, numbers)) return error;
    // Restarting is up to whoever set up the context; without that function the command fails.
    if (!context_.restart) return "this run cannot restart the game";
    const ScriptGame game = context_.restart();
    // From here on the game is reached through these two pointers. The references in context_ are
    // not changed here, so other code must not use them for the current game. The marks for sounds
    // and spoken words are not set back either.
    engine_ = &game.engine;
    services_ = &game.services;
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::includeCommand(const std::string&, Line& line, int depth) {
    return include(line.rest(), depth);
}

std::optional<std::string> ScriptRunner::setUpCommand(const std::string& name, Line& line, int) {
    return setUp(name, line.rest());
}

std::optional<std::string> ScriptRunner::expectCommand(const std::string&, Line& line, int depth) {
    const std::string what = line.word();
    for (const Command& c : expectations()) {
        if (what == c.name) return (this->*c.run)(what, line, depth);
    }
    return "unknown expectation \"" + what + "\"";
}

std::optional<std::string> ScriptRunner::setUp(const std::string& command,
                                               const std::string& name) {
    Services& services = *services_;
    if (name.empty()) return command + " needs a name";
    // A variable may have any name that is not empty. What follows is for give, the only other
    // command that leads here.
    if (command == "record") {
        services.store.addVariable(name);
        return std::nullopt;
    }
    // An item's name becomes the path of its picture: only the game's own are held.
    const std::vector<overlay::ItemInfo>& items = overlay::knownItems();
    if (std::none_of(items.begin(), items.end(),
                     [&](const overlay::ItemInfo& item) { return item.name == name; })) {
        std::string known;
        for (const overlay::ItemInfo& item : items)
            known += (known.empty() ? "" : ", ") + item.name;
        return "give needs one of the game's items (" + known + "), not " + shown(name);
    }
    services.inventory.addObject(name);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::expectText(const std::string&, Line& line, int) {
    const std::string found = services_->text.currentText();
    // The copy looks for the bare word none, and line itself stays where it was for quoted()
    // below.
    Line probe = line;
    if (probe.word() == "none" && probe.atEnd()) {
        return found.empty() ? std::nullopt : expectEqual("text", "none", shown(found));
    }
    const auto expected = line.quoted();
    if (!expected || !line.atEnd()) return "expect text needs \"TEXT\" or none";
    // A quoted text never equals the bare none, so an empty overlay is expected with none and not
    // with "". In the same way "none" in quotes means an overlay that shows that very word.
    return expectEqual("text", shown(*expected), found.empty() ? "none" : shown(found));
}

// The name an expectation is about: the rest of its line.
std::optional<std::string> ScriptRunner::argumentOf(const std::string& what, Line& line,
                                                    std::string& argument) {
    argument = line.rest();
    if (argument.empty()) return "expect " + what + " needs a name";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::expectScene(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    return expectEqual("scene", argument, orNone(engine_->director().currentName()));
}

std::optional<std::string> ScriptRunner::expectVariable(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    const bool wanted = what == "var";
    // One comparison serves both names: var wants true, no-var wants false.
    if (services_->store.findVariable(argument) == wanted) return std::nullopt;
    return "expected " + what + " " + argument + ", found the variable " +
           (wanted ? "missing" : "saved");
}

std::optional<std::string> ScriptRunner::expectItem(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    const bool wanted = what == "item";
    if (services_->inventory.checkForObject(argument) == wanted) return std::nullopt;
    return "expected " + what + " " + argument + ", found the item " +
           (wanted ? "missing" : "held");
}

std::optional<std::string> ScriptRunner::expectSong(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    // Either side may be empty, and both then read none, so `expect song none` holds when no song
    // is stored.
    return expectEqual("song", orNone(fromNone(argument)),
                       orNone(services_->store.getCurrentSong()));
}

std::optional<std::string> ScriptRunner::expectMusic(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    return expectEqual("music", orNone(fromNone(argument)), orNone(services_->music.audibleSong()));
}

std::optional<std::string> ScriptRunner::expectShown(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    const bool wanted = what == "shown";
    if (engine_->stage().isShown(argument) == wanted) return std::nullopt;
    return "expected " + what + " " + argument + ", found it " + (wanted ? "hidden" : "shown");
}

std::optional<std::string> ScriptRunner::expectSound(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    const std::vector<std::string>& played = context_.effectsPlayed;
    // soundsSeen_ is a position in a list that is expected only to grow; whatever lies before it
    // has been dealt with by an earlier expect sound.
    const auto since = played.begin() + static_cast<std::ptrdiff_t>(soundsSeen_);
    const bool heard = std::find(since, played.end(), argument) != played.end();
    std::string found;
    for (auto it = since; it != played.end(); ++it) found += (found.empty() ? "" : ", ") + *it;
    // Moves past everything played so far, not just the match, and does so on failure too. If
    // a.mp3 and b.mp3 both played, `expect sound a.mp3` sets the mark to 2, and an `expect sound
    // b.mp3` right after it finds none.
    soundsSeen_ = played.size();
    if (heard) return std::nullopt;
    return "expected sound " + argument + ", found " + orNone(found);
}

std::optional<std::string> ScriptRunner::expectFile(const std::string&, Line& line, int) {
    const std::string file = line.word();
    const std::filesystem::path name = file;
    // Folders within the save folder may be named; an absolute path or any .. part is refused.
    const bool inside =
        !name.empty() && name.is_relative() &&
        std::none_of(name.begin(), name.end(),
                     [](const std::filesystem::path& part) { return part == ".."; });
    if (!inside) return "expect file needs the name of a file in the save folder";
    Line probe = line;
    const bool none = probe.word() == "none" && probe.atEnd();
    const auto expected = none ? std::optional<std::string>() : line.quoted();
    if (!none && (!expected || !line.atEnd())) return "expect file needs \"TEXT\" or none";
    // The check below reads the disk, so what the store still holds back has to be written first.
    services_->store.flush();
    const std::filesystem::path path = services_->store.documents() / name;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // For none an absent file is the success; for a text it is the failure, reported as none.
        return none ? std::nullopt : expectEqual("file " + file, shown(*expected), "none");
    }
    const auto content = engine::readCapped(path, store::kMaxReadBytes, false);
    // A file that cannot be read is described without quotes, so it cannot equal an expected text,
    // which has them.
    const std::string found = content ? shown(*content) : "an unreadable file";
    return expectEqual("file " + file, none ? "none" : shown(*expected), found);
}

std::optional<std::string> ScriptRunner::expectFocus(const std::string& what, Line& line, int) {
    std::string argument;
    if (auto error = argumentOf(what, line, argument)) return error;
    const std::optional<engine::Place> place = engine_->placeFocus().current();
    // No focus and a focused place without a name both read as none.
    return expectEqual("focus", argument, place ? orNone(place->name) : "none");
}

std::optional<std::string> ScriptRunner::expectSpoken(const std::string&, Line& line, int) {
    const auto expected = line.quoted();
    if (!expected || !line.atEnd()) return "expect spoken needs \"TEXT\"";
    // Without a record of the voice the list is empty, so the expectation fails with none found.
    const std::vector<std::string> said = context_.spoken != nullptr
                                              ? context_.spoken->since(spokenSeen_)
                                              : std::vector<std::string>{};
    // The expected text has to be the whole of one entry; a part of it is not enough.
    const bool heard = std::find(said.begin(), said.end(), *expected) != said.end();
    std::string found;
    for (const std::string& words : said) found += (found.empty() ? "" : ", ") + shown(words);
    // As with sounds, everything said so far is used up by this one expectation, whether it held
    // or not.
    spokenSeen_ = context_.spoken != nullptr ? context_.spoken->count() : 0;
    if (heard) return std::nullopt;
    return "expected spoken " + shown(*expected) + ", found " + orNone(found);
}

void ScriptRunner::advance(double ms) {
    // A second of game time at a time, so that a signal ends even a long wait soon.
    constexpr double kStepMs = 1000;
    // A wait of 2500 ms runs as 1000, 1000 and 500. A wait of 0 does not enter the loop, and after
    // a signal the rest of the time is dropped.
    for (double left = ms; left > 0 && !stopped(); left -= kStepMs) {
        engine_->advanceTime(std::min(left, kStepMs), context_.afterFrame);
    }
}

void ScriptRunner::drag(engine::Vec2 from, engine::Vec2 to, double ms) {
    engine::Engine& engine = *engine_;
    // The time is rounded to whole frames, and at least one is played: a drag of 0 ms still takes
    // one frame and moves to its end.
    const int frames = std::max(1, static_cast<int>(std::lround(ms / kFrameMs)));
    engine.touch(engine::TouchPhase::Began, from.x, from.y);
    for (int frame = 1; frame <= frames && !stopped(); ++frame) {
        advance(kFrameMs);
        // Runs up to exactly 1. Over 4 frames from x 0 to 100 the moves go to 25, 50, 75 and 100,
        // so the last one is already at the end point.
        const double k = static_cast<double>(frame) / frames;
        engine.touch(engine::TouchPhase::Moved, from.x + (to.x - from.x) * k,
                     from.y + (to.y - from.y) * k);
    }
    // Sent even when a signal cut the loop short, so that the touch is not left down.
    engine.touch(engine::TouchPhase::Ended, to.x, to.y);
}

void ScriptRunner::shot(const std::string& file) {
    engine::Engine& engine = *engine_;
    std::error_code ec;
    // An empty folder is not created: the path below is then the bare file name, which lies in the
    // working folder.
    if (!context_.shotsDir.empty()) std::filesystem::create_directories(context_.shotsDir, ec);
    const std::filesystem::path path = context_.shotsDir / file;
    // Written while the script plays on; each one that cannot be is reported by its end.
    engine.renderer().startScreenshot(engine.stage(), path);
}

std::string describeFailure(const std::string& file, const ScriptResult& result) {
    std::ostringstream out;
    out << file << ':' << result.line << ": " << result.message;
    // The whole text goes through printableText, since both the file name and the message may hold
    // words taken from a script. include calls this for each level, so an inner failure passes
    // through it more than once.
    return printableText(out.str());
}

}  // namespace shell
