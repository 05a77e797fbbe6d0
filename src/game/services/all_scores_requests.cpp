// The game service's start, sign-in, the player's requests and the package's answers.

#include <optional>

#include "game/services/all_scores.h"
#include "game/state/all_events.h"
#include "game/state/phisic_constants.h"
#include "game/state/zvuki.h"
#include "runtime/context.h"
#include "runtime/game_services.h"

namespace game {

namespace {

using PC = PhisicConstants;
using Notice = rt::GameServicesEvent;
using Handler = void (ALLScores::*)(rt::Event&);

// Ties a package notice to its handler, so that one table serves both subscribing and
// unsubscribing and the two cannot drift apart.
struct Subscription {
    const char* notice;
    Handler handler;
};

}  // namespace

ALLScores::ALLScores() = default;

// The package and the tick container hold this object as a listener, so it must be taken off both
// before it goes. Either pointer is still null if nothing ever asked for it.
ALLScores::~ALLScores() {
    if (package_) package_->unlistenAll(this);
    if (ticks_) ticks_->unlistenAll(this);
}

// Fetched at first use and then kept, so listeners are removed from the same package object they
// were added to.
rt::GameServicesPackage& ALLScores::games() {
    if (!package_) package_ = rt::Context::current().packages().gameServices();
    return *package_;
}

void ALLScores::send(const char* type) {
    AllEvents::send(*this, type);
}

// ---- Start ----

void ALLScores::START_SCORES(bool ios) {
    log("START_SCORES");
    // Made before the support check, so the container exists even when the platform's service is
    // refused below.
    ticks_ = std::make_shared<rt::Container>("ALLScores_ticks");
    IOS_BOO = ios;
    const rt::GameService service =
        ios ? rt::GameService::GameCenter : rt::GameService::GooglePlayGames;
    if (!games().supports(service)) return;
    // Subscribed before initialise, so an answer given during that call is still heard.
    games().listen(Notice::INITIALISED, this, &ALLScores::initialisedHandler);
    games().initialise(service);
}

void ALLScores::initialisedHandler(rt::Event&) {
    log("initialisedHandler");
    games().loadLeaderboards(true);
}

void ALLScores::PREGAME_LOGIN() {
    log("PREGAME_LOGIN");
    if (MOZNO_RECORDS) return;
    // Marks the coming sign-in answer as the launch one: the handlers then finish with BEZ_PROMEZ
    // instead of acting on a request or playing the failure animation.
    PREGAME_BOO = true;
    if (!games().isSupported()) return;
    subscribeSignIn(true);
    // PREGAME_LOGIN and the Google subscription both want this listener; _S_Out lets whichever
    // comes first add it and the other pass.
    if (!_S_Out) {
        games().listen(Notice::SIGN_OUT_SUCCESS, this,
                       &ALLScores::gameServices_signOutSuccessHandler);
        _S_Out = true;
    }
    if (!games().isSignedIn()) games().signIn();
}

// ---- The player's requests ----

void ALLScores::START_SUBMIT() {
    log("START_SUBMIT");
    NASTROYKA_STATISTIC();
    request(SUBMIT);
}

void ALLScores::START_POKAZ_ACH() {
    log("START_POKAZ_ACH");
    request(ACHIEVEMENTS_REQUEST);
}

// Copies the board identifiers and the score sum before the request starts. If a sign-in comes in
// between, act() submits the values of this moment, not of the moment the answer arrives. A
// missing identifier becomes an empty text.
void ALLScores::NASTROYKA_STATISTIC() {
    log("NASTROYKA_STATISTIC");
    G_HI = PC::GOOGLE_HI.value_or("");
    A_HI = PC::APPLE_HI.value_or("");
    points = PC::SUM_SCORES;
}

void ALLScores::request(int kind) {
    // From here a sign-in answer belongs to the player's request, even if the launch sign-in was
    // still pending. MOZNO_POKAZYVAT allows the success handler to act, and IS_SUBMIT tells it
    // what to do.
    PREGAME_BOO = false;
    MOZNO_POKAZYVAT = true;
    Zvuki::PLAY_PROMO(1);
    IS_SUBMIT = kind;
    rt::GameServicesPackage& package = games();
    if (IOS_BOO) {
        if (!package.isSupported()) {
            send(AllEvents::START_FAIL_ANIMATION);
            return;
        }
        // On iOS the handlers are in place before any call that can answer. The first submit finds
        // MOZNO_RECORDS false and signs in, and signInSuccessHandler then calls act(); a later
        // one, still signed in, calls act() at once.
        ADD_APPLE_HI_SCORES_LISTENERS();
        if (!package.isSignedIn() || !MOZNO_RECORDS)
            package.signIn();
        else
            act();
        return;
    }
    if (MOZNO_RECORDS) {
        act();
    } else if (package.isSupported()) {
        // A submit signs in again even when the package says it is signed in; the achievements
        // trust it.
        if (kind == SUBMIT || !package.isSignedIn()) {
            package.signIn();
        } else {
            // The package's own signed-in state is taken over, so the next request goes straight
            // to act().
            MOZNO_RECORDS = true;
            act();
        }
    }
    ADD_GOOGLE_HI_SCORES_LISTENRES();
}

// Carries out the remembered request, either directly from request() or from signInSuccessHandler
// once the player is signed in. Any IS_SUBMIT value other than the two kinds does nothing.
void ALLScores::act() {
    if (IS_SUBMIT == SUBMIT) {
        const std::string& board = IOS_BOO ? A_HI : G_HI;
        games().submitScore(board, points);
        games().showLeaderboard(board);
    } else if (IS_SUBMIT == ACHIEVEMENTS_REQUEST) {
        SHOW_ACHIEVEMENTS();
    }
}

void ALLScores::SHOW_ACHIEVEMENTS() {
    log("SHOW_ACHIEVEMENTS");
    if (PC::IS_IOS)
        games().loadAchievements(std::nullopt);
    else
        games().loadAchievements(false);
}

// ---- Subscriptions ----

void ALLScores::subscribeSignIn(bool on) {
    // Kept apart from the result notices, so the launch sign-in can listen for these two alone.
    static constexpr Subscription signIn[] = {
        {Notice::SIGN_IN_SUCCESS, &ALLScores::signInSuccessHandler},
        {Notice::SIGN_IN_FAILED, &ALLScores::signInFailedHandler},
    };
    for (const Subscription& s : signIn) {
        if (on)
            games().listen(s.notice, this, s.handler);
        else
            games().unlisten(s.notice, this, s.handler);
    }
}

void ALLScores::subscribeSet(bool on) {
    static constexpr Subscription results[] = {
        {Notice::LEADERBOARDS_LOADED, &ALLScores::leaderboardsLoadedHandler},
        {Notice::LEADERBOARDS_ERROR, &ALLScores::leaderboardsLoadErrorHandler},
        {Notice::PLAYER_SCORE_LOADED, &ALLScores::playerScoreLoadedHandler},
        {Notice::PLAYER_SCORE_ERROR, &ALLScores::playerScoreErrorHandler},
        {Notice::ACHIEVEMENTS_LOADED, &ALLScores::achievementsLoaded},
        {Notice::ACHIEVEMENTS_ERROR, &ALLScores::achievementsError},
    };
    // The sign-in pair is part of the full set, so removing the set also removes what
    // PREGAME_LOGIN subscribed. After a launch sign-in the result handlers were never added, so
    // unlisten has to accept pairs it does not know.
    subscribeSignIn(on);
    for (const Subscription& s : results) {
        if (on)
            games().listen(s.notice, this, s.handler);
        else
            games().unlisten(s.notice, this, s.handler);
    }
}

void ALLScores::ADD_GOOGLE_HI_SCORES_LISTENRES() {
    log("ADD_GOOGLE_HI_SCORES_LISTENRES");
    subscribeSet(true);
    if (!_S_Out) {
        games().listen(Notice::SIGN_OUT_SUCCESS, this,
                       &ALLScores::gameServices_signOutSuccessHandler);
        _S_Out = true;
    }
}

void ALLScores::DEL_GOOGLE_HI_LISTENERS() {
    log("DEL_GOOGLE_HI_LISTENERS");
    subscribeSet(false);
}

void ALLScores::ADD_APPLE_HI_SCORES_LISTENERS() {
    log("ADD_APPLE_HI_SCORES_LISTENERS");
    subscribeSet(true);
}

void ALLScores::DEL_APPLE_HI_SCORES_LISTENERS() {
    log("DEL_APPLE_HI_SCORES_LISTENERS");
    subscribeSet(false);
    // Ends a leaderboard wait still running, so a failure or sign-in error cannot be followed by a
    // delayed leaderboard.
    stopAppleWait();
}

// Called by the handlers that close a request. The sign-out listener is not in the set and stays
// on Android, so a later sign-out is still noticed.
void ALLScores::unsubscribePlatformSet() {
    if (IOS_BOO)
        DEL_APPLE_HI_SCORES_LISTENERS();
    else
        DEL_GOOGLE_HI_LISTENERS();
}

// ---- Sign-in and sign-out ----

void ALLScores::signInSuccessHandler(rt::Event&) {
    log("signInSuccessHandler");
    if (IOS_BOO) {
        PC::APPLE_SUB_ALLOW = true;
        MOZNO_RECORDS = true;
        if (MOZNO_POKAZYVAT) act();
        return;
    }
    PC::GOOGLE_START_GAME_POKAZ = true;
    send(AllEvents::SIGN_OUT_GOOGLE_STATS);
    if (PREGAME_BOO) {
        // Flags and subscriptions are settled before BEZ_PROMEZ goes out, so a receiver that calls
        // back into this service finds the launch sign-in finished.
        PREGAME_BOO = false;
        MOZNO_RECORDS = true;
        DEL_GOOGLE_HI_LISTENERS();
        send(AllEvents::BEZ_PROMEZ);
    } else if (MOZNO_POKAZYVAT) {
        act();
        MOZNO_RECORDS = true;
    }
}

void ALLScores::signInFailedHandler(rt::Event&) {
    log("signInFailedHandler");
    if (IOS_BOO) {
        DEL_APPLE_HI_SCORES_LISTENERS();
        send(AllEvents::START_FAIL_ANIMATION);
        return;
    }
    // The next request will sign in again instead of acting at once.
    MOZNO_RECORDS = false;
    DEL_GOOGLE_HI_LISTENERS();
    // A failed launch sign-in lets the shell go on with BEZ_PROMEZ; only a failure of the player's
    // own request shows the failure animation.
    if (PREGAME_BOO) {
        PREGAME_BOO = false;
        PC::GOOGLE_START_GAME_POKAZ = false;
        send(AllEvents::BEZ_PROMEZ);
    } else {
        send(AllEvents::START_FAIL_ANIMATION);
    }
}

void ALLScores::gameServices_signOutSuccessHandler(rt::Event&) {
    log("gameServices_signOutSuccessHandler");
    MOZNO_RECORDS = false;
    games().unlisten(Notice::SIGN_OUT_SUCCESS, this,
                     &ALLScores::gameServices_signOutSuccessHandler);
    // Cleared together with the unlisten above, so the next login or request subscribes the
    // sign-out listener again. Leaving it set would make later sign-outs go unheard.
    _S_Out = false;
    DEL_GOOGLE_HI_LISTENERS();
    PC::GOOGLE_START_GAME_POKAZ = false;
    send(AllEvents::SIGN_OUT_GOOGLE_STATS);
}

// ---- Results ----

void ALLScores::leaderboardsLoadedHandler(rt::Event&) {
    log("leaderboardsLoadedHandler");
    // The listeners go first, so an answer to the call below does not reach this handler a second
    // time.
    unsubscribePlatformSet();
    games().showLeaderboard(IOS_BOO ? A_HI : G_HI);
    send(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::leaderboardsLoadErrorHandler(rt::Event&) {
    log("leaderboardsLoadErrorHandler");
    unsubscribePlatformSet();
    send(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::playerScoreLoadedHandler(rt::Event&) {
    log("playerScoreLoadedHandler");
    // Android shows the board straight away, while iOS counts frames first. The result listeners
    // stay on here; a leaderboard or achievement answer, or an error, takes them off.
    if (!IOS_BOO) {
        games().showLeaderboard(G_HI);
        return;
    }
    // Each loaded score starts the wait from zero again.
    _apple_time = 0;
    if (ticks_) ticks_->listen(rt::Event::FRAME, this, &ALLScores::renderAPPLESubmit);
}

void ALLScores::renderAPPLESubmit(rt::Event&) {
    log("renderAPPLESubmit");
    _apple_time += 1;
    // Frames 1 to 149 return here; frame 150 shows the board and ends the wait, so it is shown
    // once per wait.
    if (_apple_time != APPLE_WAIT) return;
    games().showLeaderboard(A_HI);
    stopAppleWait();
}

void ALLScores::stopAppleWait() {
    if (ticks_) ticks_->unlisten(rt::Event::FRAME, this, &ALLScores::renderAPPLESubmit);
}

void ALLScores::playerScoreErrorHandler(rt::Event&) {
    log("playerScoreErrorHandler");
    unsubscribePlatformSet();
    send(AllEvents::START_FAIL_ANIMATION);
}

void ALLScores::achievementsLoaded(rt::Event&) {
    log("achievementsLoaded");
    // Same order as for the leaderboards: the request is closed before the list is shown and the
    // shell is told.
    unsubscribePlatformSet();
    games().showAchievements();
    send(AllEvents::START_SUCCESS_ANIMATION);
}

void ALLScores::achievementsError(rt::Event&) {
    log("achievementsError");
    unsubscribePlatformSet();
    send(AllEvents::START_FAIL_ANIMATION);
}

}  // namespace game
