#include "platform/InputScript.h"

#include "platform/Input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted strings ("..." with \" and \\), up to
// a # outside quotes. Returns the reason when a quote is left open.
std::string tokenize(std::string_view line, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                    continue;
                }
                t.text += d;
            }
            if (!closed) return "a quoted text is not closed";
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return {};
}

bool number(const Token& t, double& value) {
    if (t.quoted || t.text.empty()) return false;
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    if (*first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc{} && end == last && std::isfinite(value);
}

// Key names as the window's key events name them; the ones with a typed
// text are reported as that text too.
constexpr std::string_view kNamedKeys[] = {
    "Escape", "Return", "Backspace", "Tab", "Space", "Delete", "Insert", "Up", "Down", "Left", "Right",
    "Home", "End", "PageUp", "PageDown", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
    "F11", "F12", "AC Back"};

bool knownKey(const std::string& name) {
    if (name.size() == 1) return std::isprint(static_cast<unsigned char>(name[0])) && name[0] != ' ';
    return std::find(std::begin(kNamedKeys), std::end(kNamedKeys), name) != std::end(kNamedKeys);
}

std::string keyText(const std::string& name) {
    if (name.size() == 1) return name;
    if (name == "Space") return " ";
    if (name == "Return") return "\n";
    if (name == "Backspace") return "\b";
    return {};
}

// Parses one command's words (after its trigger) into c; the reason when bad.
std::string parseAction(const std::vector<Token>& w, std::size_t i, InputScript::Command& c) {
    if (i >= w.size()) return "a command is missing after the time";
    const std::string& verb = w[i].text;
    const std::size_t args = w.size() - i - 1;
    // A point: two numbers (window pixels) or one "@NAME" the host resolves
    // when the command fires. Reads it at w[k] on, moving k past it.
    const std::string usage = verb == "swipe" ? "'swipe' takes x0 y0 x1 y1 seconds" : "'" + verb + "' takes 2 numbers";
    auto point = [&](std::size_t& k, float& x, float& y, std::string& name) -> std::string {
        if (k >= w.size()) return usage;
        if (!w[k].quoted && w[k].text.size() > 1 && w[k].text[0] == '@') {
            name = w[k].text.substr(1);
            ++k;
            return {};
        }
        for (float* out : {&x, &y}) {
            double v = 0;
            if (k >= w.size()) return usage;
            if (!number(w[k], v)) return "'" + w[k].text + "' is not a number";
            *out = static_cast<float>(v);
            ++k;
        }
        return {};
    };
    using A = InputScript::Action;
    if (verb == "swipe") {
        c.action = A::Swipe;
        std::size_t k = i + 1;
        if (std::string e = point(k, c.x0, c.y0, c.from); !e.empty()) return e;
        if (std::string e = point(k, c.x1, c.y1, c.to); !e.empty()) return e;
        if (k + 1 != w.size()) return usage;
        if (!number(w[k], c.duration)) return "'" + w[k].text + "' is not a number";
        if (c.duration <= 0) return "a swipe takes a positive time";
        return {};
    }
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
        c.action = verb == "tap" ? A::Tap : verb == "down" ? A::Down : verb == "move" ? A::Move : A::Up;
        std::size_t k = i + 1;
        if (std::string e = point(k, c.x0, c.y0, c.from); !e.empty()) return e;
        if (k != w.size()) return usage;
        c.x1 = c.x0;
        c.y1 = c.y0;
        return {};
    }
    if (verb == "key") {
        c.action = A::Key;
        if (args != 1) return "'key' takes one key name";
        c.text = w[i + 1].text;
        if (!knownKey(c.text)) return "unknown key '" + c.text + "'";
        return {};
    }
    if (verb == "text") {
        c.action = A::Text;
        if (args != 1 || !w[i + 1].quoted) return "'text' takes one quoted text";
        c.text = w[i + 1].text;
        return {};
    }
    if (verb == "shot") {
        c.action = A::Shot;
        if (args != 1 || w[i + 1].text.empty()) return "'shot' takes one file name";
        c.text = w[i + 1].text;
        return {};
    }
    if (verb == "quit") {
        c.action = A::Quit;
        if (args != 0) return "'quit' takes nothing";
        return {};
    }
    return "unknown command '" + verb + "'";
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view name) {
    InputScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<Token> w;
        auto refuse = [&](const std::string& why) {
            throw InputScriptError(std::string(name) + ":" + std::to_string(lineNo) + ": " + why);
        };
        if (std::string e = tokenize(line, w); !e.empty()) refuse(e);
        if (w.empty()) {
            if (end == text.size()) break;
            continue;
        }
        Command c;
        c.line = lineNo;
        std::size_t i = 0;
        const std::string& first = w[0].text;
        if (first == "at") {
            c.trigger = Trigger::At;
            if (w.size() < 2 || !number(w[1], c.time)) refuse("'at' takes a time in seconds");
            if (c.time < 0) refuse("a time cannot be negative");
            i = 2;
        } else if (first == "on" || first == "once") {
            c.trigger = first == "on" ? Trigger::On : Trigger::Once;
            if (w.size() < 2 || w[1].text.empty()) refuse("'" + first + "' takes an event name");
            c.event = w[1].text;
            i = 2;
            if (i < w.size() && w[i].text == "after" && !w[i].quoted) {
                if (i + 1 >= w.size() || !number(w[i + 1], c.time)) refuse("'after' takes a time in seconds");
                if (c.time < 0) refuse("a time cannot be negative");
                i += 2;
            }
        } else {
            refuse("a line starts with 'at', 'on' or 'once', not '" + first + "'");
        }
        if (std::string e = parseAction(w, i, c); !e.empty()) refuse(e);
        script.commands_.push_back(std::move(c));
        if (end == text.size()) break;
    }
    script.onceUsed_.assign(script.commands_.size(), false);
    for (std::size_t k = 0; k < script.commands_.size(); ++k) {
        if (script.commands_[k].trigger == Trigger::At)
            script.pending_.push_back({script.commands_[k].time, script.seq_++, k});
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputScriptError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw InputScriptError(path + ": cannot be read");
    return Parse(text.str(), path);
}

void InputScript::Signal(std::string_view event) { Signal(event, now_); }

void InputScript::Signal(std::string_view event, double at) {
    const double from = std::max(at, now_);
    for (std::size_t k = 0; k < commands_.size(); ++k) {
        const Command& c = commands_[k];
        if (c.trigger == Trigger::At || c.event != event) continue;
        if (c.trigger == Trigger::Once) {
            if (onceUsed_[k]) continue;
            onceUsed_[k] = true;
        }
        pending_.push_back({from + c.time, seq_++, k});
    }
}

void InputScript::Update(double now) {
    if (!started_ || now > now_) now_ = now;
    started_ = true;
    // Swipes already down move first, so a swipe started this frame shows
    // only its down.
    const bool lifted = advanceSwipes(now_);
    for (;;) {
        if (quit_) return;
        auto due = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.time != b.time ? a.time < b.time : a.seq < b.seq;
        });
        if (due == pending_.end() || due->time > now_) break;
        // One pointer makes one gesture at a time, as a finger does: a tap,
        // a press or a swipe due while a swipe holds the pointer waits until
        // it has lifted, and goes down in a later frame than the lift (the
        // commands due after it wait with it, in their order).
        if (startsGesture(commands_[due->command].action) && (!swipes_.empty() || lifted)) {
            for (Pending& q : pending_)
                if (q.time <= now_ && startsGesture(commands_[q.command].action)) q.waited = true;
            break;
        }
        const Pending p = *due;
        pending_.erase(due);
        // A swipe that waited starts now, not at the time it was due.
        fire(p.command, p.waited ? now_ : p.time);
        // A screenshot is of the frame the commands before it made, and a
        // touch is the screens' to see in this frame, as a finger would give
        // it: the ones due after either wait for the next frame. On a loaded
        // machine, where one frame spans several commands' times, a second
        // tap would otherwise land before the first one's screen has opened,
        // and a key before the field the tap chose.
        if (endsFrame(commands_[p.command].action)) break;
    }
    for (ActiveSwipe& s : swipes_) s.downSeen = true;
}

bool InputScript::endsFrame(Action action) {
    switch (action) {
        case Action::Shot:
        case Action::Swipe:
        case Action::Tap:
        case Action::Down:
        case Action::Move:
        case Action::Up: return true;
        case Action::Key:
        case Action::Text:
        case Action::Quit: return false;
    }
    return false;
}

bool InputScript::Idle() const { return pending_.empty() && swipes_.empty(); }

bool InputScript::resolve(const Command& c, const std::string& name, float& x, float& y) {
    if (name.empty()) return true;
    if (onPoint && onPoint(name, x, y)) return true;
    missed_.push_back("line " + std::to_string(c.line) + ": no point @" + name + " at that moment");
    return false;
}

void InputScript::fire(std::size_t k, double at) {
    Command c = commands_[k];
    ++fired_;
    if (!resolve(c, c.from, c.x0, c.y0) || !resolve(c, c.to, c.x1, c.y1)) return;
    if (c.to.empty() && c.action != Action::Swipe) c.x1 = c.x0, c.y1 = c.y0;
    switch (c.action) {
        case Action::Swipe:
            pointerDown(c.x0, c.y0);
            swipes_.push_back({k, at, false, false, c.x0, c.y0, c.x1, c.y1});
            break;
        case Action::Tap:
            pointerDown(c.x0, c.y0);
            pointerUp(c.x0, c.y0);
            break;
        case Action::Down: pointerDown(c.x0, c.y0); break;
        case Action::Move: pointerMove(c.x0, c.y0); break;
        case Action::Up: pointerUp(c.x0, c.y0); break;
        case Action::Key: {
            if (takeKey && takeKey(c.text)) break;
            const std::string text = keyText(c.text);
            Input::ReportKey(c.text, true);
            Input::ReportKey(c.text, false);
            if (!text.empty()) Input::ReportText(text);
            if (onKey) onKey(c.text);
            break;
        }
        case Action::Text:
            if (!takeText || !takeText(c.text)) Input::ReportText(c.text);
            break;
        case Action::Shot:
            if (onShot) onShot(c.text);
            break;
        case Action::Quit:
            quit_ = true;
            pending_.clear();
            if (onQuit) onQuit();
            break;
    }
}

bool InputScript::startsGesture(Action action) {
    return action == Action::Tap || action == Action::Swipe || action == Action::Down;
}

bool InputScript::advanceSwipes(double now) {
    bool lifted = false;
    for (std::size_t i = 0; i < swipes_.size();) {
        ActiveSwipe& s = swipes_[i];
        if (!s.downSeen) {
            ++i;
            continue;
        }
        const Command& c = commands_[s.command];
        // A named end point is followed where the host has it now, as a
        // finger follows a target the camera moves; the start stays where
        // the pointer went down.
        float x1 = 0, y1 = 0;
        if (!c.to.empty() && !s.atEnd && onPoint && onPoint(c.to, x1, y1)) s.x1 = x1, s.y1 = y1;
        const double f = std::clamp((now - s.start) / c.duration, 0.0, 1.0);
        const float x = s.x0 + static_cast<float>(f) * (s.x1 - s.x0);
        const float y = s.y0 + static_cast<float>(f) * (s.y1 - s.y0);
        if (s.atEnd) {
            pointerUp(s.x1, s.y1);
            swipes_.erase(swipes_.begin() + static_cast<std::ptrdiff_t>(i));
            lifted = true;
            continue;
        }
        pointerMove(x, y);
        // The pointer lifts in the frame after the one it reached its end in.
        s.atEnd = f >= 1.0;
        ++i;
    }
    return lifted;
}

void InputScript::pointerDown(float x, float y) {
    if (takePointer && takePointer(PointerPhase::Down, x, y)) return;
    const Vector2 at{x, height_ - y};
    if (pointer_ == Pointer::Touch) {
        Input::ReportTouchDown(0, at);
    } else {
        Input::ReportMouseMove(at);
        Input::ReportMouseButton(0, true);
    }
}

void InputScript::pointerMove(float x, float y) {
    if (takePointer && takePointer(PointerPhase::Move, x, y)) return;
    const Vector2 at{x, height_ - y};
    if (pointer_ == Pointer::Touch) {
        Input::ReportTouchMove(0, at);
    } else {
        Input::ReportMouseMove(at);
    }
}

void InputScript::pointerUp(float x, float y) {
    if (takePointer && takePointer(PointerPhase::Up, x, y)) return;
    const Vector2 at{x, height_ - y};
    if (pointer_ == Pointer::Touch) {
        Input::ReportTouchUp(0, at);
    } else {
        Input::ReportMouseMove(at);
        Input::ReportMouseButton(0, false);
    }
}
