/*
 * Commands that advance the program, wait for nodes to appear or go, and print the tree, the state
 * or a field's text. Each one checks its words first and reports a bad one through the driver,
 * then runs slots or prints. The two waits share one visibility test and a default limit of 1000
 * slots, and differ in what they report when the limit is reached.
 */
#include "app/driver.h"
#include "runtime/clip.h"

namespace app {

namespace {

std::string nodeLine(const rt::DisplayObject& node) {
    std::string line = node.name() + " " + rt::kindName(node.kind());
    // static_cast checks nothing at run time, so the kind has to be tested before it.
    if (node.kind() == rt::NodeKind::Clip) {
        const auto& clip = static_cast<const rt::Clip&>(node);
        line += " symbol=" + clip.symbolName();
        line += " frame=" + std::to_string(clip.currentFrame()) + "/" +
                std::to_string(clip.totalFrames());
        line += clip.isPlaying() ? " playing=1" : " playing=0";
    } else {
        // Dashes stand in for the clip values, so a line has the same fields in the same order for
        // every kind of node.
        line += " symbol=- frame=- playing=-";
    }
    line += " x=" + rt::formatNumber(node.x) + " y=" + rt::formatNumber(node.y);
    line += node.visible ? " visible=1" : " visible=0";
    line += node.buttonMode ? " button=1" : " button=0";
    line += " listeners=" + std::to_string(node.listenerCount());
    return line;
}

// Prints the node and its descendants down to `levels` below it (all when negative).
void dumpTree(Driver& driver, const rt::DisplayObject& node, int depth, long levels = -1) {
    driver.print(std::string(static_cast<std::size_t>(depth) * 2, ' ') + nodeLine(node));
    // Counting down from 2 prints the node, its children and its grandchildren. A start of -1
    // moves away from 0, so the walk ends only at the leaves.
    if (levels == 0) return;
    if (auto* container = node.asContainer())
        for (const auto& child : container->children())
            dumpTree(driver, *child, depth + 1, levels - 1);
}

void tick(Driver& driver, const Driver::Args& args) {
    long n = 1;
    if (!args.empty()) {
        auto value = driver.count(args[0]);
        if (!value) return;
        n = *value;
    }
    for (long i = 0; i < n; ++i)
        driver.slot();
}

bool shown(ResolvedPath& path) {
    rt::DisplayObject* node = path.node();
    // A path that names nothing counts as not shown, the same as a hidden node.
    return node != nullptr && node->visibleOnStage();
}

// The MAX of "until" and "gone", or nothing after a bad one (reported).
std::optional<long> maxSlots(Driver& driver, const Driver::Args& args) {
    if (args.size() > 1) return driver.count(args[1]);
    return 1000;
}

void until(Driver& driver, const Driver::Args& args) {
    if (args.empty()) return driver.error("until needs a PATH");
    auto max = maxSlots(driver, args);
    if (!max) return;
    ResolvedPath path(driver, args[0]);
    driver.runUntil([&] { return shown(path); }, *max, args[0]);
}

// The node leaving the stage or hiding is the expected result: still there is an error.
void gone(Driver& driver, const Driver::Args& args) {
    if (args.empty()) return driver.error("gone needs a PATH");
    auto max = maxSlots(driver, args);
    if (!max) return;
    ResolvedPath path(driver, args[0]);
    // A path that never named a node therefore passes at once with "ok 0"; to see a node leave,
    // wait for it with "until" first.
    if (auto n = driver.slotsUntil([&] { return !shown(path); }, *max))
        driver.print("ok " + std::to_string(*n));
    else
        driver.error("still " + args[0]);
}

void tree(Driver& driver, const Driver::Args& args) {
    rt::Stage& stage = driver.context().stage();
    rt::DisplayObject* node = nullptr;
    long levels = -1;
    if (!args.empty()) {
        node = driver.resolve(args[0]);
        if (node == nullptr) return driver.error("no node at " + args[0]);
    }
    if (args.size() > 1) {
        auto value = driver.count(args[1]);
        if (!value) return;
        levels = *value;
    }
    // Printed only once both words have been accepted, so a refused command leaves no partial
    // output.
    driver.print("stage rate=" + rt::formatNumber(stage.frameRate) + " quality=" + stage.quality +
                 " menu=" + (stage.showDefaultContextMenu ? "1" : "0") +
                 " tabs=" + (stage.tabFocus ? "1" : "0"));
    // A level count can only follow a PATH, so the walk over the whole stage below has no limit.
    // The stage gets the header line above instead of a node line, and its children start at depth
    // 0.
    if (node != nullptr) return dumpTree(driver, *node, 0, levels);
    for (const auto& child : stage.children())
        dumpTree(driver, *child, 0);
}

// The whole state, or only the named keys, in the order given.
void state(Driver& driver, const Driver::Args& args) {
    nlohmann::json all = driver.program().state();
    if (args.empty()) return driver.print(all.dump());
    // Joined by hand because a json object would sort its keys: "state b a" prints b before a, and
    // a key given twice appears twice. An unknown key drops the whole line.
    std::string line = "{";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!all.contains(args[i])) return driver.error("no state key " + args[i]);
        if (i > 0) line += ',';
        line += nlohmann::json(args[i]).dump() + ":" + all[args[i]].dump();
    }
    driver.print(line + "}");
}

// The words a text field shows, as a JSON string.
void text(Driver& driver, const Driver::Args& args) {
    if (args.empty()) return driver.error("text needs a PATH");
    // dynamic_cast of null gives null, so a missing node and a node of another kind end in the
    // same error.
    auto* field = dynamic_cast<rt::TextField*>(driver.resolve(args[0]));
    if (field == nullptr) return driver.error("no text field at " + args[0]);
    // dump escapes line breaks and quotes, so the reply stays on one line whatever the field
    // holds.
    driver.print(args[0] + " " + nlohmann::json(field->text).dump());
}

void echo(Driver& driver, const Driver::Args& args) {
    std::string text;
    // The words were split at blanks, so a run of several blanks comes out as one.
    for (std::size_t i = 0; i < args.size(); ++i)
        text += (i ? " " : "") + args[i];
    driver.print(text);
}

}  // namespace

void addCoreCommands(Driver& driver) {
    driver.addCommand("tick", tick);
    driver.addCommand("until", until);
    driver.addCommand("gone", gone);
    driver.addCommand("tree", tree);
    driver.addCommand("state", state);
    driver.addCommand("text", text);
    driver.addCommand("echo", echo);
    // This only sets a flag; execute then returns false and run reads no further line.
    driver.addCommand("quit", [](Driver& d, const Driver::Args&) { d.quit(); });
}

}  // namespace app
