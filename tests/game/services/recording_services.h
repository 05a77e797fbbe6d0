/*
 * Test doubles for two services the game calls: each request is appended as one short text to a
 * public list, in call order, so a test can compare a whole sequence at once. One helper per
 * double creates it, hands it to the game and returns the same shared object, so the test reads
 * exactly what the game wrote. Calls made before the helper runs are not recorded.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/phisic_constants.h"
#include "game/state/plugs.h"
#include "runtime/context.h"
#include "runtime/game_services.h"

namespace services_test {

// A game-services package that says it is supported and writes down what it is asked.
class RecordingGameServices : public rt::GameServicesPackage {
  public:
    bool isSupported() const override { return supported; }
    // One switch answers for every service, and the queries are not recorded, so the list holds
    // requests alone.
    bool supports(rt::GameService) const override { return supported; }
    void initialise(rt::GameService) override { calls.push_back("initialise"); }
    bool isSignedIn() const override { return false; }
    void signIn() override { calls.push_back("signIn"); }
    void loadLeaderboards(bool) override { calls.push_back("loadLeaderboards"); }
    void submitScore(const std::string& id, int score) override {
        // Id and score are joined by blanks: a score of 40 on board "b" reads "submit b 40".
        calls.push_back("submit " + id + " " + std::to_string(score));
    }
    void showLeaderboard(const std::string& id) override { calls.push_back("show " + id); }
    void loadAchievements(std::optional<bool>) override { calls.push_back("loadAchievements"); }
    void showAchievements() override { calls.push_back("showAchievements"); }
    void setAchievementSteps(const std::string& id, int steps) override {
        calls.push_back("steps " + id + " " + std::to_string(steps));
    }
    void unlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }

    bool supported = true;
    std::vector<std::string> calls;
};

inline std::shared_ptr<RecordingGameServices> installGameServices(rt::Context& context) {
    auto package = std::make_shared<RecordingGameServices>();
    context.packages().setGameServices(package);
    return package;
}

// The consent, analytics and ad service as far as the shell calls it: every call written down.
class RecordingReklama : public game::ReklamaService {
  public:
    void INITIALISATION() override { calls.push_back("INITIALISATION"); }
    void OTHER_EVENTS(const std::string& name) override { calls.push_back("milestone " + name); }
    void LEVEL_START(const std::string& p) override { calls.push_back("start " + p); }
    void LEVEL_COMPLETE(const std::string& p) override { calls.push_back("complete " + p); }
    void LEVEL_FAILED(const std::string& p) override { calls.push_back("failed " + p); }

    std::vector<std::string> calls;
};

inline std::shared_ptr<RecordingReklama> plugReklama() {
    auto service = std::make_shared<RecordingReklama>();
    // The maker shares ownership of the service and yields the same object at each call, so the
    // list the test reads is the one being written.
    game::PhisicConstants::plugAllReklama([service] { return service; });
    return service;
}

}  // namespace services_test
