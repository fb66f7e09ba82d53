/*
 * Turns one line of text into a call on a Driver and prints what came of it. runCommand splits the
 * line into words, picks a branch by the first word and the word count, and parses numbers or
 * points as part of that choice. A DriverError, whether thrown by a branch or by the Driver, ends
 * in one shared catch that prints an error line and returns Failed. Nothing is kept here between
 * lines, so whatever carries over lives in the Driver.
 */
#include "commands.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "rt/store.h"

namespace drive {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole string must be consumed, so "12" passes while "12px", "+5" and "" fail. v may be
// changed even on failure: "12px" leaves 12 in it.
bool number(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// "x,y" as a point.
bool point(const std::string& s, rt::Point& p) {
    auto comma = s.find(',');
    if (comma == std::string::npos) return false;
    // On failure p can be half filled: "3,x" sets p.x before the second half is refused.
    return number(s.substr(0, comma), p.x) && number(s.substr(comma + 1), p.y);
}

// Cuts from the raw line because rejoining the split words would lose runs of spaces. One space
// after the command is dropped, any more are kept. The command must occur in the line, which holds
// when it is the first word.
std::string restOf(const std::string& line, const std::string& command) {
    auto at = line.find(command) + command.size();
    if (at < line.size() && line[at] == ' ') ++at;
    return line.substr(std::min(at, line.size()));
}

std::string show(const rt::StoreValue& v) {
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isNumber()) {
        // Default stream precision keeps six significant digits, so 1234567 prints as 1.23457e+06.
        std::ostringstream o;
        o << v.asNumber();
        return o.str();
    }
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isList()) {
        std::string out = "[";
        for (size_t i = 0; i < v.asList().size(); ++i) out += (i ? "," : "") + show(v.asList()[i]);
        return out + "]";
    }
    return "null";
}

}  // namespace

Outcome runCommand(rt::testing::Driver& d, const std::string& line, std::ostream& out) {
    auto w = words(line);
    // Extracted words are never empty, so w[0][0] exists. Blank and # lines succeed without
    // printing anything.
    if (w.empty() || w[0][0] == '#') return Outcome::Ok;
    const std::string& cmd = w[0];
    try {
        double a = 0, b = 0;
        if (cmd == "click" && w.size() == 3 && number(w[1], a) && number(w[2], b)) {
            d.clickAt(a, b);
        } else if (cmd == "click" && w.size() == 2) {
            d.click(w[1]);
        } else if (cmd == "drag" && w.size() == 5) {
            double c = 0, e = 0;
            if (!number(w[1], a) || !number(w[2], b) || !number(w[3], c) || !number(w[4], e))
                throw rt::testing::DriverError("drag X1 Y1 X2 Y2 takes four numbers");
            d.dragPoints({a, b}, {c, e});
        } else if (cmd == "drag" && w.size() == 3) {
            rt::Point from, to;
            bool pf = point(w[1], from), pt = point(w[2], to);
            // The ends resolve differently: a named start uses the Driver's landing point, a named
            // end the centre of its bounds. Each end is tested alone, so a point and a path can be
            // mixed.
            if (!pf) from = d.landingPoint(w[1]);
            if (!pt) {
                rt::Rect r = d.get(w[2]).getBounds();
                if (r.empty()) throw rt::testing::DriverError("\"" + w[2] + "\" has nothing drawn");
                to = r.center();
            }
            d.dragPoints(from, to);
        } else if (cmd == "type" && w.size() >= 2) {
            d.type(restOf(line, "type"));
        } else if (cmd == "wait" && w.size() == 2 && number(w[1], a)) {
            d.advance(a);
        } else if (cmd == "frames" && w.size() == 2 && number(w[1], a)) {
            d.frames(int(a));
        } else if (cmd == "label" && w.size() == 1) {
            out << "label " << d.label() << "\n";
            // Returns early because the label line is itself the result; tree instead falls
            // through and is followed by "ok tree".
            return Outcome::Ok;
        } else if (cmd == "tree" && w.size() == 1) {
            out << d.tree();
        } else if (cmd == "snapshot" && w.size() == 2) {
            if (!d.snapshot(w[1])) throw rt::testing::DriverError("cannot write " + w[1]);
        } else if (cmd == "store" && w.size() <= 2) {
            auto store = d.runtime().store(w.size() == 2 ? w[1] : "abcd");
            out << "store";
            for (auto& [k, v] : store->values()) out << " " << k << "=" << show(v);
            out << "\n";
            return Outcome::Ok;
        } else if (cmd == "quit" && w.size() == 1) {
            return Outcome::Quit;
        } else {
            out << "error: unknown command: " << line << "\n";
            return Outcome::Failed;
        }
    } catch (const rt::testing::DriverError& e) {
        out << "error: " << e.what() << "\n";
        return Outcome::Failed;
    }
    out << "ok " << cmd << "\n";
    return Outcome::Ok;
}

}  // namespace drive
