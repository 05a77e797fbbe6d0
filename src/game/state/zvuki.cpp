/*
 * Turns sound numbers into asset names and plays them through the runtime's mixer. Each kind of
 * sound has its own number table; an unknown number gives an empty name, which plays nothing.
 * Interface sounds and effects start only while the sound switch is on, and their channels are not
 * kept. Music, loops and once sounds are kept in one channel each, and starting a sound there
 * first stops the one before. These three start whatever the switch says, at the shared volume,
 * which CHANGE_SOUND() brings into line with the switch.
 */
#include "game/state/zvuki.h"

#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

// A number has meaning only within its own table: 401 is "s412_moyka" as a loop, "s404_holod" as a
// once sound and "s402_fon" as music.
struct SoundEntry {
    int number;
    const char* name;
};

constexpr SoundEntry PROMO_SOUNDS[] = {
    {1, "click"}, {3, "level_win"}, {4, "level_fail"}, {379, "hint1"}, {380, "s_found_kaka"},
};
constexpr SoundEntry EFFECT_SOUNDS[] = {
    {1, "s401_jump1"},    {2, "s401_jump2"},    {3, "s401_sis1"},     {4, "s401_sis2"},
    {5, "s401_final1"},   {6, "s401_final2"},   {7, "s401_final3"},   {8, "s402_click"},
    {9, "s402_fish1"},    {10, "s402_fish2"},   {11, "s402_fish3"},   {12, "s402_zoom"},
    {13, "s402_final"},   {14, "s403_nagib"},   {15, "s403_fail"},    {16, "s403_pinok"},
    {17, "s403_max"},     {18, "s403_max2"},    {19, "s403_final"},   {20, "s404_her"},
    {21, "s404_baba"},    {22, "s404_final"},   {23, "s405_her1"},    {24, "s405_her2"},
    {25, "s405_her3"},    {26, "s407_vylet1"},  {27, "s407_vylet2"},  {28, "s407_final"},
    {29, "s407_unitaz"},  {30, "s408_color"},   {31, "s408_smeh"},    {32, "s409_gas1"},
    {33, "s409_gas2"},    {34, "s409_sad1"},    {35, "s409_sad2"},    {36, "s409_out"},
    {37, "s409_smeh"},    {38, "s410_sgib1"},   {39, "s410_sgib2"},   {40, "s410_sgib3"},
    {41, "s410_sgib4"},   {42, "s410_smeh"},    {43, "s410_perd"},    {44, "s410_final"},
    {45, "s411_swip"},    {46, "s411_check1"},  {47, "s411_check2"},  {48, "s411_final"},
    {49, "s412_fill"},    {50, "s413_og"},      {51, "s413_eat1"},    {52, "s413_fail"},
    {53, "s413_eat2"},    {54, "s414_ride"},    {55, "s414_toi"},     {56, "s414_wasted"},
    {57, "s414_fin1"},    {58, "s414_smeh"},    {59, "s415_voet"},    {60, "s415_lenta"},
    {61, "s415_final"},   {62, "s416_chpok"},   {63, "s416_final"},   {64, "s416_pobeda"},
    {65, "s417_slun"},    {66, "s417_zoom"},    {67, "s417_grill"},   {68, "s417_zoom2"},
    {69, "s418_dedspit"}, {70, "s418_monoret"}, {71, "s418_swipe1"},  {72, "s418_swipe2"},
    {73, "s418_oret"},    {74, "s418_smeh"},    {75, "s419_dost1"},   {76, "s419_dost2"},
    {77, "s419_smeh"},    {78, "s420_appear1"}, {79, "s420_appear2"}, {80, "s420_appear3"},
    {81, "s420_click"},   {82, "s420_final2"},  {83, "s421_tuj1"},    {84, "s421_tuj2"},
    {85, "s421_ud1"},     {86, "s421_ud2"},     {87, "s421_ud3"},     {88, "s421_ud4"},
    {89, "s422_dost"},    {90, "s422_smeh"},    {91, "s423_lop"},     {92, "s423_zoom"},
    {93, "s423_zapusk1"}, {94, "s424_try"},     {95, "s424_perelez"}, {96, "s424_bd2"},
    {97, "s424_fin1"},    {98, "s425_zoom"},    {99, "s425_upal"},    {100, "s425_fig1"},
    {101, "s425_fig2"},   {102, "s425_fig3"},   {103, "s427_fl1"},    {104, "s427_fl2"},
    {105, "s427_proigr"}, {106, "s426_fontan"}, {107, "s426_zoom"},   {108, "s426_zlo"},
    {109, "s426_oruj"},   {110, "s426_smeh"},   {111, "s428_r1lose"}, {112, "s428_r2lose"},
    {113, "s428_r3lose"}, {114, "s428_r4win"},  {115, "s429_try1"},   {116, "s429_all"},
    {117, "s430_battle"}, {118, "s430_lose"},   {119, "s430_kast"},   {120, "s430_smeh"},
    {121, "s430_utug"},   {122, "s431_tuj1"},   {123, "s431_tuj2"},   {124, "s432_her2"},
    {125, "s432_her3"},   {126, "s433_appear"}, {127, "s433_lose"},   {128, "s433_smeh"},
    {129, "s434_wow"},    {130, "s434_lose"},   {131, "s434_up1"},    {132, "s434_up2"},
    {133, "s434_up3"},    {134, "s426_pun"},    {135, "s435_hlop"},   {136, "s435_vdoh"},
    {137, "s432_crow2"},  {138, "s431_final2"}, {139, "s427_final2"}, {140, "s425_salut"},
    {141, "s422_ahuy"},   {142, "s421_smeh"},   {143, "s419_fin1a"},  {144, "s408_corona"},
    {145, "s403_pinok2"}, {146, "s404_wc2"},    {147, "s413_eat2a"},  {148, "s419_mark2"},
    {149, "s424_bd1a"},   {150, "s424_fin2a"},  {151, "s435_blow2"},  {152, "s429_final2"},
    {153, "s435_final2"}, {154, "s430_kast2"},  {155, "s418_hrap2"},
};
constexpr SoundEntry LOOP_SOUNDS[] = {
    {401, "s412_moyka"}, {402, "s417_oret"}, {403, "s430_pomesh"},
    {404, "s430_final"}, {405, "s433_zqv"},  {406, "s426_bebebe"},
};
constexpr SoundEntry ONCE_SOUNDS[] = {
    {401, "s404_holod"},   {402, "s404_wc"},      {403, "s405_pauk1"},  {404, "s405_pauk2"},
    {405, "s405_pauk3"},   {406, "s406_gamplay"}, {407, "s406_final1"}, {408, "s406_final2"},
    {409, "s408_blev"},    {410, "s411_prik"},    {411, "s412_final"},  {412, "s419_mark"},
    {413, "s419_skalp"},   {414, "s419_fin1"},    {415, "s419_fin2"},   {416, "s420_final1"},
    {417, "s421_fin1"},    {418, "s421_fin2"},    {419, "s422_ins"},    {420, "s422_final"},
    {421, "s423_zapusk2"}, {422, "s423_final"},   {423, "s424_bd1"},    {424, "s424_fin2"},
    {425, "s427_final"},   {426, "s426_final"},   {427, "s428_r1win"},  {428, "s428_r2win"},
    {429, "s428_r3win"},   {430, "s428_r4lose"},  {431, "s429_try2"},   {432, "s429_final"},
    {433, "s431_final"},   {434, "s432_her1"},    {435, "s432_her4"},   {436, "s432_crow"},
    {437, "s434_up4"},     {438, "s434_up5"},     {439, "s435_final"},  {440, "s435_blow"},
};
constexpr SoundEntry MUSIC_SOUNDS[] = {
    {0, "menu_track"},    {1, "track_game01"}, {2, "track_game02"}, {3, "track_game03"},
    {4, "track04"},       {401, "s402_fon"},   {402, "s405_fon"},   {403, "s406_fon"},
    {404, "s406_final3"}, {405, "s407_fon"},   {406, "s408_fon"},   {407, "s408_final"},
    {408, "s409_fon"},    {409, "s412_fon"},   {410, "s414_fon"},   {411, "s414_fonmus"},
    {412, "s417_fon"},    {413, "s417_fon2"},  {414, "s420_fon"},   {415, "s421_fon"},
    {416, "s425_fon"},    {417, "s425_final"}, {418, "s428_fon"},   {419, "s432_fon"},
    {420, "s433_fon"},
};

// Walks the table from its start, so entries need no order and gaps are allowed, and the first
// match would win over a duplicate. A number not found gives an empty string, which play() takes
// as nothing to play.
template <std::size_t N>
std::string lookup(const SoundEntry (&table)[N], int n) {
    for (const SoundEntry& entry : table)
        if (entry.number == n) return entry.name;
    return {};
}

// Channel labels of the sound trace.
const std::string MUSIC = "music";
const std::string LOOP = "loop";
const std::string ONCE = "once";
const std::string FX = "fx";

rt::SoundMixer& mixer() {
    return rt::Context::current().sound();
}

// Takes the holder by reference, so that it is empty afterwards and no later volume change reaches
// the stopped channel. An empty holder is left as it is.
void stopChannel(std::shared_ptr<rt::SoundChannel>& channel) {
    if (channel) channel->stop();
    channel.reset();
}

std::shared_ptr<rt::SoundChannel> play(const std::string& name, int loops, const std::string& label,
                                       double volume) {
    if (name.empty()) return nullptr;
    return mixer().play(name, loops, label, volume);
}

}  // namespace

std::string Zvuki::promoName(int n) {
    return lookup(PROMO_SOUNDS, n);
}
std::string Zvuki::effectName(int n) {
    return lookup(EFFECT_SOUNDS, n);
}
std::string Zvuki::loopName(int n) {
    return lookup(LOOP_SOUNDS, n);
}
std::string Zvuki::onceName(int n) {
    return lookup(ONCE_SOUNDS, n);
}
std::string Zvuki::musicName(int n) {
    return lookup(MUSIC_SOUNDS, n);
}

void Zvuki::PLAY_PROMO(int n) {
    // The switch is looked at only when the sound starts. The channel is not kept, so a later
    // STOP_M() or CHANGE_SOUND() does not reach a sound already under way.
    if (PhisicConstants::SOUND) play(promoName(n), 1, FX, 1);
}

void Zvuki::PLAY_PXM2(int n) {
    if (PhisicConstants::SOUND) play(effectName(n), 1, FX, 1);
}

// The old loop stops before the number is looked up, so an unknown number simply silences this
// channel. With the shared volume at 0 the loop still starts, unheard, and a later CHANGE_SOUND()
// can make it heard.
void Zvuki::GAME_DOP_CH(int n) {
    stopChannel(soundCh2);
    soundCh2 = play(loopName(n), REPEAT, LOOP, MELTF_);
}

void Zvuki::STOP_GAME_DOP_CH() {
    stopChannel(soundCh2);
}

void Zvuki::DOP_CH_3(int n) {
    stopChannel(soundCh3);
    soundCh3 = play(onceName(n), 1, ONCE, MELTF_);
}

void Zvuki::STOP_3() {
    stopChannel(soundCh3);
}

void Zvuki::CHANGE_FON_MUSIC(int n) {
    MUSIC_FUNCTION(n);
}

// Two steps lead from a play position to its music, both counted from 1: position 3 reads
// LEVEL_ARRAY[2], and if that gives class 7, MUSIC_ARRAY[6] holds the music number. A position out
// of range, or a negative music number, leaves the present music playing.
void Zvuki::GAME_MUSIC() {
    int position = PhisicConstants::CURRENT_LEVEL;
    if (position < 1 || position > PhisicConstants::ALL_LEVELS) return;
    int sceneClass = PhisicConstants::LEVEL_ARRAY[static_cast<std::size_t>(position - 1)];
    MUSIC_FUNCTION(PhisicConstants::MUSIC_ARRAY[static_cast<std::size_t>(sceneClass - 1)]);
}

void Zvuki::MAIN_MENU_MUSIC() {
    MUSIC_FUNCTION(0);
    // Needed when the track was already playing: MUSIC_FUNCTION() then returns early and sets no
    // volume.
    if (soundCh) soundCh->setVolume(MELTF_);
}

void Zvuki::STOP_MUSIC() {
    stopChannel(soundCh);
    // Matches no number that can be asked for, so the same music can start again after a stop;
    // with the old number kept, MUSIC_FUNCTION() would take it as still playing.
    nomer = -2;
}

void Zvuki::CHANGE_SOUND() {
    MELTF_ = PhisicConstants::SOUND ? 1 : 0;
    applyVolume();
}

// Mutes the three kept channels without stopping them, and whatever they start next is silent too,
// until CHANGE_SOUND() or reset() raises the volume. The switch stays as it was, so effects still
// play while it is on.
void Zvuki::STOP_M() {
    MELTF_ = 0;
    applyVolume();
}

void Zvuki::MUSIC_FUNCTION(int n) {
    // The same music plays on without a restart.
    if (n == nomer || n < 0) return;
    stopChannel(soundCh);
    // Set before the name is looked up, so an unknown number also counts as current and asking for
    // it again does nothing.
    nomer = n;
    soundCh = play(musicName(n), REPEAT, MUSIC, MELTF_);
}

void Zvuki::applyVolume() {
    for (auto* channel : {&soundCh, &soundCh2, &soundCh3})
        if (*channel) (*channel)->setVolume(MELTF_);
}

void Zvuki::reset() {
    soundCh.reset();
    soundCh2.reset();
    soundCh3.reset();
    MELTF_ = 1;
    nomer = -3;
}

}  // namespace game
