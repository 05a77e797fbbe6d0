// The save file: four keys of plain-value lists, written whole at every save point. The
// loader takes what is sound and mends the rest, so a hand-edited or half-written file can
// neither crash the game nor index outside its tables.

#include <algorithm>
#include <climits>
#include <optional>

#include "game/shell/game67.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

using PC = PhisicConstants;
using nlohmann::json;

constexpr int SCORE_ELEMENTS = PC::ALL_LEVELS + PC::KEYS;  // 45
constexpr int INFO_ELEMENTS = 10;

// Whole numbers only; a huge one saturates rather than wrapping.
std::optional<long long> integerOf(const json& value) {
    if (value.is_number_unsigned()) {
        auto u = value.get<unsigned long long>();
        return u > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX
                                                              : static_cast<long long>(u);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

// The element, or null when the list is too short or is no list.
const json& elementAt(const json& list, std::size_t index) {
    static const json none;
    if (!list.is_array() || index >= list.size()) return none;
    return list[index];
}

// An int in [low, high]; anything else gives the fallback.
int intIn(const json& value, long long low, long long high, int fallback) {
    auto n = integerOf(value);
    if (!n || *n < low || *n > high) return fallback;
    return static_cast<int>(*n);
}

bool boolOr(const json& value, bool fallback) {
    return value.is_boolean() ? value.get<bool>() : fallback;
}

bool isPlain(const json& value) {
    return !value.is_structured() && !value.is_discarded();
}

// A 0-or-1 flag; anything else is 0.
int flag(const json& value) {
    return intIn(value, 0, 1, 0);
}

// The stored list, or an empty one when the key is absent or holds no list.
json storedList(const rt::LocalStore& store, std::string_view key) {
    auto value = store.get(key);
    if (value && value->is_array()) return *value;
    return json::array();
}

}  // namespace

json game67::newInfo() {
    return json::array({1, 0, false, false, false, 5, false, true, false, 0});
}

void game67::LOAD() {
    const json info = storedList(*polschetchik, "info");
    const json friends = storedList(*polschetchik, "friends");
    const json scores = storedList(*polschetchik, "scores");
    const json loose = storedList(*polschetchik, "loose");

    // "info": the progress; the reserved elements go back as they came when they are plain.
    _info = info;
    const json fresh = newInfo();
    for (std::size_t i = 0; i < INFO_ELEMENTS; ++i) {
        if (i >= _info.size())
            _info.push_back(fresh[i]);
        else if (!isPlain(_info[i]))
            _info[i] = fresh[i];
    }
    PC::OPENED_LEVELS = 1;
    if (auto opened = integerOf(elementAt(info, 0)))
        PC::OPENED_LEVELS = static_cast<int>(std::clamp<long long>(*opened, 1, PC::MAIN_LEVELS));
    int language = intIn(elementAt(info, 1), 0, PC::LANGUAGES - 1, -1);
    if (language >= 0)
        PC::LANGUAGE_GAME = language;
    else
        PC::LANG_PRESTART(rt::Context::current().system().language());
    PC::LOOSE_EVERY_LEVEL = boolOr(elementAt(info, 6), false);
    PC::GOOGLE_START_GAME_POKAZ = boolOr(elementAt(info, 7), true);
    PC::FIRST_ZAPUSK_IGRY = intIn(elementAt(info, 9), INT_MIN, INT_MAX, 0);

    // "friends": a count, then that many entries, kept as they are.
    _friends = friends.empty() ? json::array({0}) : friends;
    PC::AR_FRIENDS.clear();
    long long available = static_cast<long long>(friends.size()) - 1;
    long long count = std::clamp<long long>(integerOf(elementAt(friends, 0)).value_or(0), 0,
                                            std::max(0LL, available));
    for (long long i = 0; i < count; ++i)
        PC::AR_FRIENDS.push_back(friends[static_cast<std::size_t>(i + 1)]);

    // "scores": 35 best scores, then 10 key flags.
    std::vector<int> values(SCORE_ELEMENTS, 0);
    for (int i = 0; i < PC::ALL_LEVELS; ++i)
        values[static_cast<std::size_t>(i)] =
            intIn(elementAt(scores, static_cast<std::size_t>(i)), 0, PC::MAX_LEVEL_SCORE, 0);
    for (int i = PC::ALL_LEVELS; i < SCORE_ELEMENTS; ++i)
        values[static_cast<std::size_t>(i)] = flag(elementAt(scores, static_cast<std::size_t>(i)));
    _scores = scores;
    for (std::size_t i = 0; i < static_cast<std::size_t>(SCORE_ELEMENTS); ++i) {
        if (i < _scores.size())
            _scores[i] = values[i];
        else
            _scores.push_back(values[i]);
    }
    PC::CHANGE_ALL_LEVEL_SCORES(values, 0);
    PC::CHANGE_KEY_PRESTART(values, PC::ALL_LEVELS);

    // "loose": the 32 loss flags.
    for (std::size_t i = 0; i < PC::LOOSE_LEVEL.size(); ++i)
        PC::LOOSE_LEVEL[i] = flag(elementAt(loose, i));
}

void game67::SOHRANENIE() {
    _info[0] = PC::OPENED_LEVELS;
    _info[1] = PC::LANGUAGE_GAME;
    _info[6] = PC::LOOSE_EVERY_LEVEL;
    _info[7] = PC::GOOGLE_START_GAME_POKAZ;
    _info[8] = false;
    _info[9] = PC::FIRST_ZAPUSK_IGRY;

    const std::size_t count = PC::AR_FRIENDS.size();
    _friends[0] = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < _friends.size())
            _friends[i + 1] = PC::AR_FRIENDS[i];
        else
            _friends.push_back(PC::AR_FRIENDS[i]);
    }

    for (std::size_t i = 0; i < PC::HI_SCORES.size(); ++i)
        _scores[i] = PC::HI_SCORES[i];
    for (std::size_t i = 0; i < PC::KEYS_ARRAY.size(); ++i)
        _scores[PC::ALL_LEVELS + i] = PC::KEYS_ARRAY[i];

    polschetchik->set("info", _info);
    polschetchik->set("friends", _friends);
    polschetchik->set("scores", _scores);
    polschetchik->set("loose", PC::LOOSE_LEVEL);
    // A failed flush keeps the state in memory; the next save point writes it all again.
    polschetchik->flush();
}

void game67::SAVING(rt::Event&) {
    SOHRANENIE();
}

void game67::singOUT(rt::Event&) {
    SOHRANENIE();
}

void game67::sohrVyhod(rt::Event&) {
    if (_allScores) _allScores->events().unlisten(AllEvents::BEZ_PROMEZ, this, &game67::sohrVyhod);
    SOHRANENIE();
}

}  // namespace game
