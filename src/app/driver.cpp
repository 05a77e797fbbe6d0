/*
 * Turns lines of text into actions on a running program: the first word picks a command from a
 * map, the remaining words become its arguments. Commands call back into the driver to run slots,
 * parse numbers and find nodes. Replies go to the output stream, errors to the context's trace,
 * whose error count sets the exit status.
 */
#include "app/driver.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

Driver::Driver(Program& program, std::ostream& out) : program_(program), out_(out) {
    addCoreCommands(*this);
    addInputCommands(*this);
    addScreenshotCommand(*this);
}

void Driver::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void Driver::print(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

void Driver::error(const std::string& message) {
    context().trace().error(message);
}

int Driver::run(std::istream& in) {
    std::string line;
    while (!quitting_ && std::getline(in, line))
        execute(line);
    return context().trace().errors() > 0 ? 1 : 0;
}

bool Driver::execute(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') return true;
    Args args;
    for (std::string word; words >> word;)
        args.push_back(word);
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        error("unknown command \"" + name + "\"");
        return true;
    }
    it->second(*this, args);
    return !quitting_;
}

void Driver::slot() {
    context().runSlot();
}

std::optional<long> Driver::slotsUntil(const std::function<bool()>& test, long max) {
    // The test is asked before any slot and again after the last: a max of 2 asks at n = 0, 1 and
    // 2 with two slots between, and a max of 0 asks once and runs none.
    for (long n = 0;; ++n) {
        if (test()) return n;
        if (n >= max) return std::nullopt;
        slot();
    }
}

void Driver::runUntil(const std::function<bool()>& test, long max, const std::string& what) {
    if (auto n = slotsUntil(test, max))
        print("ok " + std::to_string(*n));
    else
        print("timeout " + what);
}

std::optional<long> Driver::count(const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" leaves end short and is
    // refused, as are an empty word, an overflow and "-3".
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        error("bad count \"" + text + "\"");
        return std::nullopt;
    }
    return value;
}

std::optional<double> Driver::number(const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        // stod alone would take "1.5x", "inf" and "nan"; what it throws on falls through to the
        // same error.
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    error("bad number \"" + text + "\"");
    return std::nullopt;
}

namespace {

// Depth first from the top: a container's children from last to first, each before its own.
rt::DisplayObject* findFirst(const rt::Container& container, const std::string& name) {
    const auto& children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
        if (auto* inner = (*it)->asContainer())
            if (auto* found = findFirst(*inner, name)) return found;
    }
    return nullptr;
}

}  // namespace

rt::DisplayObject* Driver::resolve(const std::string& path) {
    rt::Stage& stage = context().stage();
    std::string first = path.substr(0, path.find('.'));
    // "a.b.c" splits into "a", searched for in the whole tree, and "b.c", looked up from that
    // node; "a." leaves rest empty and gives "a" itself.
    std::string rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
    rt::DisplayObject* node = first == "stage" ? &stage : findFirst(stage, first);
    if (node == nullptr || rest.empty()) return node;
    auto* container = node->asContainer();
    return container != nullptr ? container->lookup(rest) : nullptr;
}

rt::DisplayObject* ResolvedPath::node() {
    // A node the path named stays valid while the tree is unchanged: leaving it changes it.
    if (version_ != rt::treeVersion()) {
        // A null result is kept too, so a missing node is not searched for again until the tree
        // changes.
        node_ = driver_.resolve(path_);
        version_ = rt::treeVersion();
    }
    return node_;
}

}  // namespace app
