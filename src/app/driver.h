#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.h"

namespace app {

// The headless driver: reads commands, one a line, runs slots and input, prints what happens.
class Driver {
  public:
    using Args = std::vector<std::string>;
    using Command = std::function<void(Driver&, const Args&)>;

    Driver(Program& program, std::ostream& out);

    // Runs commands until "quit" or the end of the input; returns the exit status.
    int run(std::istream& in);
    // Runs one command line; false after "quit".
    bool execute(const std::string& line);

    // For the commands.
    Program& program() { return program_; }
    rt::Context& context() { return program_.context(); }
    void print(const std::string& line);
    void error(const std::string& message);
    void quit() { quitting_ = true; }
    // Runs one slot.
    void slot();
    // Runs slots until the test holds, at most max; the slots run, or nothing when it never held.
    std::optional<long> slotsUntil(const std::function<bool()>& test, long max);
    // The same, printing "ok N" or "timeout WHAT".
    void runUntil(const std::function<bool()>& test, long max, const std::string& what);
    // The node a PATH names, or null (the caller reports it).
    rt::DisplayObject* resolve(const std::string& path);
    std::optional<long> count(const std::string& text);
    std::optional<double> number(const std::string& text);

    void addCommand(const std::string& name, Command command);

  private:
    Program& program_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    bool quitting_ = false;
};

// A PATH for a wait that asks every slot: resolved again only when the tree changed since.
class ResolvedPath {
  public:
    ResolvedPath(Driver& driver, std::string path) : driver_(driver), path_(std::move(path)) {}
    rt::DisplayObject* node();

  private:
    Driver& driver_;
    std::string path_;
    std::optional<std::uint64_t> version_;  // the tree's when it was resolved
    rt::DisplayObject* node_ = nullptr;
};

// The command groups; each adds its commands to the driver.
void addCoreCommands(Driver& driver);
// Pointer, zoom and app events, and the waits for a wired control and a trace line.
void addInputCommands(Driver& driver);
void addScreenshotCommand(Driver& driver);

}  // namespace app
