#pragma once

// Runs a headless driver script on a program of its own, as the command line would.

#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/options.h"
#include "app/program.h"

namespace testing_support {

struct DriverRun {
    std::string out;  // everything printed, start-up included
    int status;       // the driver's exit status
};

inline DriverRun runDriverScript(const app::Options& options, const std::string& script) {
    std::ostringstream out;
    int status;
    {
        // The program ends before its output is read: what it prints on the way out counts.
        app::Program program(options, &out);
        app::Driver driver(program, out);
        std::istringstream in(script);
        status = driver.run(in);
    }
    return {out.str(), status};
}

}  // namespace testing_support
