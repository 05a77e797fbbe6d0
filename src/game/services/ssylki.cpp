/*
 * Keeps the promotion tiles of the last usable configuration, fetches their icons one after
 * another and opens a tile's link when asked. An update fills the groups, sets imgIndex to the
 * first filled one and requests an icon; each answer from the SDK then moves the chain on. The
 * groups, their flags and imgIndex are shared by all these steps. attachListeners has to run
 * before the first update, or no answer would advance the chain.
 */
#include "game/services/ssylki.h"

#include <nlohmann/json.hpp>

#include "runtime/context.h"
#include "runtime/json_read.h"
#include "sdk/nativeextensions/sdk/constants/client_events.h"
#include "sdk/nativeextensions/sdk/constants/sdk_events.h"
#include "sdk/nativeextensions/sdk/events/client/image_load_event.h"
#include "sdk/nativeextensions/sdk/events/imageloading/imageloading_events.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace game {

using nlohmann::json;
using sdk::Hexarind;

namespace {

// A configuration list, when it is readable JSON and a list of at least `count` entries.
std::optional<json> entries(const ConfigText& text, std::size_t count) {
    if (!text || text->empty()) return std::nullopt;
    std::optional<json> list = rt::readJson(*text, rt::JsonSource::NativeText).value;
    // The length is checked here so that callers can index without checks. A list of three for a
    // group of four is refused whole; surplus entries are ignored.
    if (!list || !list->is_array() || list->size() < count) return std::nullopt;
    return list;
}

ConfigText field(const json& entry, const char* key) {
    // Calling find on a JSON value that is not an object would not find the key, so such an entry
    // simply gives empty fields. A null counts as missing, and a number such as 42 becomes the
    // text "42".
    if (!entry.is_object()) return std::nullopt;
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Replaces the four texts, clearing those the entry lacks. The slot's Bitmap is left alone, so an
// earlier icon stays until a new one arrives.
void fill(SSYLKI::Slot& slot, const json& entry) {
    slot.LinkAndroid = field(entry, "LinkAndroid");
    slot.LinkiOS = field(entry, "LinkiOS");
    slot.IconUrl = field(entry, "IconUrl");
    slot.Label = field(entry, "Label");
}

template <std::size_t N>
bool fillGroup(std::array<SSYLKI::Slot, N>& group, const ConfigText& text) {
    auto list = entries(text, N);
    // Checked before any slot is written, so a refused list leaves the group exactly as it was.
    if (!list) return false;
    for (std::size_t i = 0; i < N; ++i)
        fill(group[i], (*list)[i]);
    return true;
}

}  // namespace

void SSYLKI::resetStatics() {
    MoreApps = {};
    Universe = {};
    LevelEnd = {};
    hasMoreApps = hasUniverse = hasLevelEnd = false;
    imgIndex = 0;
    PLONDRIK_BOO = false;
}

bool SSYLKI::isiOS() {
    // Without a current runtime context the answer is false, so the Android link is the default.
    rt::Context* context = rt::Context::tryCurrent();
    return context != nullptr && context->system().manufacturer().find("iOS") != std::string::npos;
}

void SSYLKI::attachListeners() {
    if (!Hexarind::isSupported()) return;
    Hexarind& sdk = Hexarind::GetInstance();
    using sdk::constants::ClientEvents;
    using sdk::constants::SDKEvents;
    // An icon takes two stages: the first two notices report the download to a local path, the
    // client ones the loading of that file into a bitmap.
    sdk.listen(SDKEvents::IMAGE_LOAD_FAILED, this, &SSYLKI::onImageLoadFailedEvent);
    sdk.listen(SDKEvents::IMAGE_LOAD_SUCCESS, this, &SSYLKI::onImageLoadSuccessEvent);
    sdk.listen(ClientEvents::CLIENT_IMAGE_LOAD_SUCCESS, this, &SSYLKI::onClientImageLoadEvent);
    sdk.listen(ClientEvents::CLIENT_IMAGE_LOAD_FAILED, this, &SSYLKI::onClientImageLoadEvent);
}

void SSYLKI::updateCrossPromoFromGameConfig(const ConfigText& moreApps, const ConfigText& universe,
                                            const ConfigText& levelEnd) {
    // The flags are only raised here, so a group keeps its former tiles and stays in the icon
    // chain when a later update brings no usable list for it.
    if (fillGroup(MoreApps, moreApps)) hasMoreApps = true;
    if (fillGroup(Universe, universe)) hasUniverse = true;
    if (auto list = entries(levelEnd, 1)) {
        fill(LevelEnd, list->front());
        hasLevelEnd = true;
    }
    // The chain starts again at the first group ever filled.
    if (hasMoreApps)
        imgIndex = 1;
    else if (hasUniverse)
        imgIndex = FIRST_UNIVERSE_IMAGE;
    else if (hasLevelEnd)
        imgIndex = LEVEL_END_IMAGE;
    loadImages();
}

// Maps the chain's running number to its tile: 1 is MoreApps[0] and FIRST_UNIVERSE_IMAGE is
// Universe[0]. Gives null for a group never filled and for numbers outside the chain, including
// the 0 before any update.
SSYLKI::Slot* SSYLKI::imageSlot(int index) {
    if (index >= 1 && index <= MORE_APPS_COUNT) return hasMoreApps ? &MoreApps[index - 1] : nullptr;
    if (index >= FIRST_UNIVERSE_IMAGE && index < LEVEL_END_IMAGE)
        return hasUniverse ? &Universe[index - FIRST_UNIVERSE_IMAGE] : nullptr;
    if (index == LEVEL_END_IMAGE) return hasLevelEnd ? &LevelEnd : nullptr;
    return nullptr;
}

void SSYLKI::loadImages() {
    // One request at a time; slots without an address are passed over.
    for (; imgIndex >= 1 && imgIndex <= LEVEL_END_IMAGE; ++imgIndex) {
        Slot* slot = imageSlot(imgIndex);
        if (slot == nullptr || !slot->IconUrl || slot->IconUrl->empty()) continue;
        if (Hexarind::isSupported())
            Hexarind::GetInstance().RequestImage(slot->IconUrl, imgIndex, std::string("Custom"));
        // Leaves with imgIndex still on the requested slot, because the answer handlers use it to
        // find where the icon belongs. Without SDK support nothing is requested and the chain
        // rests here.
        return;
    }
}

void SSYLKI::next() {
    // Steps past the slot just dealt with, whether it succeeded or not. After LEVEL_END_IMAGE the
    // loop in loadImages no longer runs and the chain ends.
    ++imgIndex;
    loadImages();
}

// Does not advance the chain: the downloaded file must first be loaded, and onClientImageLoadEvent
// moves on after that.
void SSYLKI::onImageLoadSuccessEvent(sdk::events::imageloading::ImageLoadSuccessEvent& event) {
    Hexarind::GetInstance().LoadImage(event.localPath);
}

void SSYLKI::onImageLoadFailedEvent(rt::Event&) {
    // One icon that cannot be downloaded must not hold up the rest.
    next();
}

void SSYLKI::onClientImageLoadEvent(sdk::events::client::ImageLoadEvent& event) {
    if (event.type() == sdk::constants::ClientEvents::CLIENT_IMAGE_LOAD_FAILED) {
        // Logged whatever the debug switch says: a missing icon is worth knowing about.
        Hexarind::LogNative(CLIENT_LOAD_FAILED + std::to_string(imgIndex));
        next();
        return;
    }
    // The slot is looked up again from imgIndex, which has not moved since the request.
    if (Slot* slot = imageSlot(imgIndex); slot != nullptr && event.bitMap) {
        rt::Bitmap& icon = *event.bitMap;
        // Guards the divisions below against an empty picture. Each axis is scaled separately, so
        // an icon that is not square is stretched to the ICON_SIZE square.
        if (icon.data && icon.data->width > 0 && icon.data->height > 0) {
            icon.scaleX = ICON_SIZE / icon.data->width;
            icon.scaleY = ICON_SIZE / icon.data->height;
        }
        // Half the size to the left and up puts the icon's centre on its parent's origin.
        icon.x = -ICON_SIZE / 2;
        icon.y = -ICON_SIZE / 2;
        slot->Bitmap = event.bitMap;
    }
    // Reached even when the event carried no bitmap, so the chain cannot stall on it.
    next();
}

void SSYLKI::KOSTRY_RIABIN() {
    const rt::Date today = rt::Context::current().system().date();
    if (today.year > 2019 || today.month > 8) PLONDRIK_BOO = true;
}

const SSYLKI::Slot* SSYLKI::moreApps(int tile) {
    // Tiles are numbered from 1; tile 1 is MoreApps[0], and 0 or a number past the count gives
    // null, which open() ignores.
    return tile >= 1 && tile <= MORE_APPS_COUNT ? &MoreApps[tile - 1] : nullptr;
}

const SSYLKI::Slot* SSYLKI::universe(int tile) {
    return tile >= 1 && tile <= UNIVERSE_COUNT ? &Universe[tile - 1] : nullptr;
}

void SSYLKI::openMoreAppsLink(int tile) {
    open("ClickedMoreAppsWidget ", moreApps(tile));
}

void SSYLKI::openUniverseLink(int tile) {
    open("ClickedUniverse ", universe(tile));
}

void SSYLKI::openLevelEndLink() {
    open("ClickedLevelEnd ", &LevelEnd);
}

void SSYLKI::open(const char* milestone, const Slot* slot) {
    if (slot == nullptr) return;
    // Only the tracking depends on the SDK; the link is opened either way. A tile without a label
    // is tracked with the word "null", as in "ClickedUniverse null".
    if (Hexarind::isSupported())
        Hexarind::GetInstance().TrackMilestoneAchievedEvent(milestone +
                                                            slot->Label.value_or("null"));
    ALL_LINKS(*slot);
}

void SSYLKI::ALL_LINKS(const Slot& slot) {
    // There is no fallback to the other platform's link: a tile that lacks the one needed here
    // opens nothing.
    const ConfigText& link = isiOS() ? slot.LinkiOS : slot.LinkAndroid;
    // The runtime opens only store and web links; anything else is refused with a message.
    if (link && !link->empty()) rt::Context::current().system().openLink(*link);
}

}  // namespace game
