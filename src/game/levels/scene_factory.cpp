/*
 * Builds scenes by class number or by play position, and converts between class numbers and names.
 * A position is looked up in LEVEL_ARRAY for its class number, which then picks a maker from a
 * fixed table; makeLevelAt() ends in makeLevel(), so both share its checks. A bad number or a
 * missing asset is traced as an error and answered with a null pointer, which callers must test
 * for.
 */
#include "game/levels/scene_factory.h"

#include <array>
#include <charconv>

#include "game/levels/level401.h"
#include "game/levels/level402.h"
#include "game/levels/level403.h"
#include "game/levels/level404.h"
#include "game/levels/level405.h"
#include "game/levels/level406.h"
#include "game/levels/level407.h"
#include "game/levels/level408.h"
#include "game/levels/level409.h"
#include "game/levels/level410.h"
#include "game/levels/level411.h"
#include "game/levels/level412.h"
#include "game/levels/level413.h"
#include "game/levels/level414.h"
#include "game/levels/level415.h"
#include "game/levels/level416.h"
#include "game/levels/level417.h"
#include "game/levels/level418.h"
#include "game/levels/level419.h"
#include "game/levels/level420.h"
#include "game/levels/level421.h"
#include "game/levels/level422.h"
#include "game/levels/level423.h"
#include "game/levels/level424.h"
#include "game/levels/level425.h"
#include "game/levels/level426.h"
#include "game/levels/level427.h"
#include "game/levels/level428.h"
#include "game/levels/level429.h"
#include "game/levels/level430.h"
#include "game/levels/level431.h"
#include "game/levels/level432.h"
#include "game/levels/level433.h"
#include "game/levels/level434.h"
#include "game/levels/level435.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

using Maker = std::shared_ptr<AllLevels> (*)(rt::Container&);

// Each instance has the same plain signature, so the table can hold function pointers and be
// constexpr; the scene comes back as its base class.
template <class Scene>
std::shared_ptr<AllLevels> make(rt::Container& container) {
    return std::make_shared<Scene>(container);
}

// One maker per scene class, in class order; each scene adds its own line.
constexpr std::array<Maker, 35> kMakers = {
    make<Level401>,  // Level401
    make<Level402>,  // Level402
    make<Level403>,  // Level403
    make<Level404>,  // Level404
    make<Level405>,  // Level405
    make<Level406>,  // Level406
    make<Level407>,  // Level407
    make<Level408>,  // Level408
    make<Level409>,  // Level409
    make<Level410>,  // Level410
    make<Level411>,  // Level411
    make<Level412>,  // Level412
    make<Level413>,  // Level413
    make<Level414>,  // Level414
    make<Level415>,  // Level415
    make<Level416>,  // Level416
    make<Level417>,  // Level417
    make<Level418>,  // Level418
    make<Level419>,  // Level419
    make<Level420>,  // Level420
    make<Level421>,  // Level421
    make<Level422>,  // Level422
    make<Level423>,  // Level423
    make<Level424>,  // Level424
    make<Level425>,  // Level425
    make<Level426>,  // Level426
    make<Level427>,  // Level427
    make<Level428>,  // Level428
    make<Level429>,  // Level429
    make<Level430>,  // Level430
    make<Level431>,  // Level431
    make<Level432>,  // Level432
    make<Level433>,  // Level433
    make<Level434>,  // Level434
    make<Level435>,  // Level435
};

}  // namespace

// Class numbers start at 1 and the table at 0: 33 reads slot 32, Level433. The range tests come
// first so that a bad number never indexes the table; the null test covers slots an initialiser
// list leaves empty.
bool levelBuilt(int classNumber) {
    return classNumber >= 1 && classNumber <= static_cast<int>(kMakers.size()) &&
           kMakers[classNumber - 1] != nullptr;
}

std::shared_ptr<AllLevels> makeLevel(int classNumber, rt::Container& container) {
    if (!levelBuilt(classNumber)) {
        rt::Context::current().trace().error("no scene of class " + std::to_string(classNumber));
        return nullptr;
    }
    // Only an AssetError becomes null; other exceptions from a scene's constructor reach the
    // caller.
    try {
        return kMakers[classNumber - 1](container);
    } catch (const rt::AssetError& error) {
        // A scene clip missing from the asset library: report it and make nothing.
        rt::Context::current().trace().error(error.what());
        return nullptr;
    }
}

std::shared_ptr<AllLevels> makeLevelAt(int position, rt::Container& container) {
    const auto& order = PhisicConstants::LEVEL_ARRAY;
    if (position < 1 || position > static_cast<int>(order.size())) {
        rt::Context::current().trace().error("no play position " + std::to_string(position));
        return nullptr;
    }
    // Position 7 reads order[6]; the class number found there is checked again in makeLevel().
    return makeLevel(order[position - 1], container);
}

// Pads to two digits, 7 to Level407 and 33 to Level433; the number is not checked against the
// table.
std::string levelClassName(int classNumber) {
    std::string name = "Level4";
    if (classNumber >= 0 && classNumber < 10) name += '0';
    name += std::to_string(classNumber);
    return name;
}

int levelClassNumber(std::string_view name) {
    constexpr std::string_view prefix = "Level4";
    if (name.size() != prefix.size() + 2 || name.substr(0, prefix.size()) != prefix) return 0;
    int number = 0;
    auto digits = name.substr(prefix.size());
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first non-digit after a number without an error, so the end test is
    // what refuses a tail such as "3x".
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    // 0 means no such class, as for "Level400"; a "-5" tail parses but fails the lower bound. The
    // 35 stands apart from kMakers, so a longer table needs it raised too.
    return number >= 1 && number <= 35 ? number : 0;
}

}  // namespace game
