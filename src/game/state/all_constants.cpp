/*
 * Builds the terms-of-use link from a fixed host and a path per language, clears the two social
 * links and opens the store page. Language and platform are read from PhisicConstants at the
 * moment of the call.
 */
#include "game/state/all_constants.h"

#include "game/state/phisic_constants.h"
#include "runtime/context.h"

namespace game {

namespace {

// Terms-of-use page by language index: Japanese and Korean read the English page, both
// Chinese languages share one.
constexpr const char* TERMS_PATHS[PhisicConstants::LANGUAGES] = {
    "/terms-of-use/",    "/terms-of-use-nl/", "/terms-of-use-fr/", "/terms-of-use-de/",
    "/terms-of-use-es/", "/terms-of-use-pt/", "/terms-of-use-it/", "/terms-of-use-se/",
    "/terms-of-use-id/", "/terms-of-use-pl/", "/terms-of-use-tr/", "/terms-of-use-ru/",
    "/terms-of-use/",    "/terms-of-use/",    "/terms-of-use-zh/", "/terms-of-use-zh/"};

}  // namespace

std::string All_Constants::termsOfUseFor(int language) {
    // An index outside the table counts as 0, so 16 or -1 gives the English page instead of
    // reading past the array.
    if (language < 0 || language >= PhisicConstants::LANGUAGES) language = 0;
    return TERMS_HOST + TERMS_PATHS[language];
}

std::string All_Constants::RETURN_TERM_OF_USE() {
    return termsOfUseFor(PhisicConstants::LANGUAGE_GAME);
}

void All_Constants::reset() {
    FACEBOOK_LINK.reset();
    TWITTER_LINK.reset();
}

void SocialThings::MAKE_RAITING() {
    if (PhisicConstants::IS_IOS) return;
    rt::Context::current().system().openLink("market://details?id=" + PACKAGE_ID);
}

}  // namespace game
