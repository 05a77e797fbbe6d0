// The consent road: the SDK's age-gate and privacy answers into the consent flag and the
// personalisation consent, through the real SDK bridge and a steered native half.
#include <gtest/gtest.h>

#include "game/services/all_reklama_base.h"
#include "game/services/services_fixture.h"
#include "game/state/phisic_constants.h"

namespace services_test {
namespace {

using game::AllReklamaBase;
using game::PhisicConstants;

struct AgeAnswer {
    bool passed;
    std::optional<std::string> band;
    bool checkPrivacyPolicy;
};

struct ConsentCase {
    const char* name;
    rt::Persona persona;
    std::optional<AgeAnswer> age;
    std::optional<bool> privacyAccepted;
    double privValue;
    bool consentBefore;  // SET_CONSENT as an earlier answer left it
    bool consent;
    bool settled;
    bool configRequested;
};

void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kAndroid = rt::Persona::Android;
constexpr auto kIos = rt::Persona::Ios;

const ConsentCase kCases[] = {
    // An adult who accepts: personalised when the stored value is 2 or more.
    {"android_adult_accepts", kAndroid, AgeAnswer{true, "16+", true}, true, 2, false, true, true,
     true},
    {"ios_adult_accepts", kIos, AgeAnswer{true, "16+", true}, true, 2, false, true, true, false},
    {"android_accepts_basic", kAndroid, AgeAnswer{true, "16+", true}, true, 1, true, false, true,
     true},
    {"ios_accepts_basic", kIos, AgeAnswer{true, "16+", true}, true, 1, true, false, true, false},
    // A refused policy settles nothing and leaves the consent as it was.
    {"android_refuses", kAndroid, AgeAnswer{true, "16+", true}, false, 2, true, true, false, false},
    {"ios_refuses", kIos, AgeAnswer{true, "16+", true}, false, 2, true, true, false, false},
    // A child is not asked about the policy: settled, never personalised.
    {"android_child", kAndroid, AgeAnswer{true, "0-12", false}, std::nullopt, 2, true, false, true,
     false},
    {"ios_child", kIos, AgeAnswer{true, "0-12", false}, std::nullopt, 2, true, false, true, false},
    // No policy check follows: settled whether the gate was passed or not.
    {"android_no_check_not_passed", kAndroid, AgeAnswer{false, "16+", false}, std::nullopt, 2, true,
     false, true, false},
    {"ios_no_check_not_passed", kIos, AgeAnswer{false, std::nullopt, false}, std::nullopt, 2, true,
     false, true, false},
    // A passed gate below "16+" settles at once on iOS; on Android only "0-12" does.
    {"ios_teen_passed", kIos, AgeAnswer{true, "13-15", true}, std::nullopt, 2, true, false, true,
     false},
    {"ios_band_absent_passed", kIos, AgeAnswer{true, std::nullopt, true}, std::nullopt, 2, true,
     false, true, false},
    {"android_teen_passed", kAndroid, AgeAnswer{true, "13-15", true}, std::nullopt, 2, true, true,
     false, false},
    {"android_band_absent_passed", kAndroid, AgeAnswer{true, std::nullopt, true}, std::nullopt, 2,
     true, true, false, false},
    {"android_child_band_with_check", kAndroid, AgeAnswer{true, "0-12", true}, std::nullopt, 2,
     true, false, true, false},
    // Any other age-gate answer changes nothing.
    {"android_not_passed", kAndroid, AgeAnswer{false, "0-12", true}, std::nullopt, 2, true, true,
     false, false},
    {"ios_not_passed", kIos, AgeAnswer{false, "13-15", true}, std::nullopt, 2, true, true, false,
     false},
    {"android_adult_waits_for_policy", kAndroid, AgeAnswer{true, "16+", true}, std::nullopt, 2,
     false, false, false, false},
    {"ios_adult_waits_for_policy", kIos, AgeAnswer{true, "16+", true}, std::nullopt, 2, false,
     false, false, false},
    // A teen on iOS is settled by the gate; the accepted policy then decides the consent again.
    {"ios_teen_then_accepts", kIos, AgeAnswer{true, "13-15", true}, true, 2, false, true, true,
     false},
};

class ConsentRoad : public ServicesFixture, public ::testing::WithParamInterface<ConsentCase> {
  protected:
    ConsentRoad() : ServicesFixture(GetParam().persona) {}
};

TEST_P(ConsentRoad, AnswersSetTheFlagAndTheConsent) {
    const ConsentCase& c = GetParam();
    sdk_->privValue = c.privValue;
    auto service = std::make_shared<AllReklamaBase>();
    service->INITIALISATION();
    PhisicConstants::SET_CONSENT = c.consentBefore;

    if (c.age) ageGate(c.age->passed, c.age->band, c.age->checkPrivacyPolicy);
    if (c.privacyAccepted) privacy(*c.privacyAccepted);

    EXPECT_EQ(PhisicConstants::SET_CONSENT, c.consent);
    EXPECT_EQ(PhisicConstants::STATUS_FOR_ALL_LIBRARIES, c.settled);
    EXPECT_EQ(sdk_->called("ffiRequestGameConfig"), c.configRequested);
}

INSTANTIATE_TEST_SUITE_P(Table, ConsentRoad, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Consent : public ServicesFixture {};

TEST_F(Consent, StartsTheSdkWithItsAgeGateAndPolicyCheck) {
    auto service = std::make_shared<AllReklamaBase>();
    service->INITIALISATION();

    ASSERT_FALSE(sdk_->called("ffiInit"));
    ASSERT_TRUE(sdk_->called("ffiCheckAgeGate"));
    for (const auto& call : sdk_->calls) {
        if (call.function != "ffiCheckAgeGate") continue;
        EXPECT_EQ(nlohmann::json(call.args), nlohmann::json::parse("[true, 1]"));
    }
    ageGate(true, "16+", true);
    privacy(true);
    for (const auto& call : sdk_->calls) {
        if (call.function != "ffiInit") continue;
        ASSERT_EQ(call.args.size(), 3u);
        EXPECT_EQ(call.args[0], true);
        EXPECT_EQ(call.args[1], false);
        EXPECT_EQ(nlohmann::json::parse(call.args[2].get<std::string>()),
                  nlohmann::json({{"MyExternalPartner", "MyExternalId"}}));
    }
    EXPECT_EQ(sdk_->count("ffiInit"), 1);
}

TEST_F(Consent, TheFlagIsNeverClearedOnceSet) {
    sdk_->privValue = 2;
    auto service = std::make_shared<AllReklamaBase>();
    service->INITIALISATION();
    ageGate(true, "16+", true);
    privacy(true);
    ASSERT_TRUE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    ASSERT_TRUE(PhisicConstants::SET_CONSENT);

    // Later answers of every kind: the consent follows the last deciding one, the flag stays.
    privacy(false);
    ageGate(false, "16+", true);
    EXPECT_TRUE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_TRUE(PhisicConstants::SET_CONSENT);

    sdk_->privValue = 1;
    privacy(true);
    EXPECT_TRUE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_FALSE(PhisicConstants::SET_CONSENT);

    ageGate(true, "0-12", false);
    sdk_->privValue = 3;
    privacy(false);
    EXPECT_TRUE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_FALSE(PhisicConstants::SET_CONSENT);
}

TEST_F(Consent, PrivacyValueThatIsNoNumberGivesNoConsent) {
    auto service = std::make_shared<AllReklamaBase>();
    service->INITIALISATION();
    sdk_->privValue = 0;
    ageGate(true, "16+", true);
    privacy(true);
    EXPECT_TRUE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_FALSE(PhisicConstants::SET_CONSENT);
}

class UnsupportedConsent : public ServicesFixture {
  protected:
    UnsupportedConsent() : ServicesFixture(rt::Persona::Other) {}
};

TEST_F(UnsupportedConsent, StartsNothingAndNeverSettles) {
    auto service = std::make_shared<AllReklamaBase>();
    service->INITIALISATION();
    service->Privacy_Main_Menu_Function();
    slots(5);
    EXPECT_TRUE(sdk_->calls.empty());
    EXPECT_EQ(sdk_->context, nullptr);  // not even the SDK's context was made
    EXPECT_FALSE(PhisicConstants::STATUS_FOR_ALL_LIBRARIES);
    EXPECT_FALSE(PhisicConstants::SET_CONSENT);
}

}  // namespace
}  // namespace services_test
