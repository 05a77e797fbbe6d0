/*
 * Drives rt::ExtensionContext against a small native half written here and checks calls, traces
 * and status events. A call goes from the context to EchoExtension::call and its answer comes
 * straight back, while a status raised during the call is queued and reaches the listener in a
 * later slot. The fixture installs the extension, creates a context for it and collects the
 * statuses that arrive, so a test makes calls, runs slots and compares what was received and
 * traced.
 */
#include "runtime/native.h"

#include "support/runtime_fixture.h"

namespace {

using nlohmann::json;

// A native half that answers from a table and raises the statuses a call asks for.
class EchoExtension : public rt::NativeExtension {
  public:
    explicit EchoExtension(rt::ExtensionContext& context) : context_(context) {}
    json call(const std::string& function, const std::vector<json>& args) override {
        // The function's name picks the behaviour: an exception, one status per argument, a status
        // without a level, a sum, or, for any other name, a text that repeats the name.
        if (function == "ffiFail") throw std::runtime_error("native failure");
        if (function == "ffiRaise")
            for (const auto& code : args)
                context_.raiseStatus(code.get<std::string>(), "{}");
        if (function == "ffiRaiseBare") context_.raiseStatus("CONFIG_UPDATED", std::nullopt);
        if (function == "ffiSum") return args.at(0).get<int>() + args.at(1).get<int>();
        return "answer of " + function;
    }
    // A returned text replaces the usual trace line: the call is traced as "nativelog" and that
    // text, without the function's name. With nullopt the call is traced as "native" with its
    // arguments.
    std::optional<std::string> logText(const std::string& function,
                                       const std::vector<json>& args) const override {
        if (function != "ffiLogNative") return std::nullopt;
        return args.at(0).get<std::string>();
    }
    std::vector<std::size_t> secretArguments(const std::string& function) const override {
        // Positions count from 0, so 1 is the token in a login call. Position 5 lies past the end
        // of the three arguments the test passes, and masking has to cope with that.
        if (function == "ffiLogin") return {1, 5};
        return {};
    }

  private:
    // A plain reference to the context the factory was given, through which statuses are raised;
    // the extension does not own it.
    rt::ExtensionContext& context_;
};

class NativeTest : public testing_support::RuntimeFixture {
  protected:
    NativeTest() {
        // The extension is installed under the end of an identifier, and the full identifier given
        // to create below ends with it. Installing has to come first, because create gives nothing
        // for an identifier it has no extension for.
        context().native().install(".extensions.sdk.Echo", [](rt::ExtensionContext& context) {
            return std::make_unique<EchoExtension>(context);
        });
        extension_ = rt::ExtensionContext::create("com.example.extensions.sdk.Echo", "");
        extension_->listen(rt::StatusEvent::STATUS, this, [this](rt::Event& event) {
            auto& status = static_cast<rt::StatusEvent&>(event);
            // Kept as the code, then a space and the level if there is one: "INIT_DONE {}" with a
            // level, "CONFIG_UPDATED" without.
            received_.push_back(status.code + (status.level ? " " + *status.level : ""));
            if (onStatus_) onStatus_(status);
        });
    }

    std::shared_ptr<rt::ExtensionContext> extension_;
    std::vector<std::string> received_;
    // Optional hook that runs inside the status handler, after the status has been recorded; while
    // it is empty nothing more happens.
    std::function<void(rt::StatusEvent&)> onStatus_;
};

TEST_F(NativeTest, AContextIsMadeOnlyForAnInstalledIdentifier) {
    ASSERT_TRUE(extension_);
    EXPECT_EQ(extension_->id(), "com.example.extensions.sdk.Echo");
    // Neither another name with the same prefix nor the bare last word matches what was installed;
    // both give a null pointer, not an exception.
    EXPECT_FALSE(rt::ExtensionContext::create("com.example.extensions.sdk.Other", ""));
    EXPECT_FALSE(rt::ExtensionContext::create("Echo", ""));
}

TEST_F(NativeTest, ACallIsTracedWithItsArgumentsAndReturnsTheAnswer) {
    EXPECT_EQ(extension_->call("ffiSum", {2, 3}), 5);
    EXPECT_EQ(extension_->call("ffiInit", {true, false, nullptr}), "answer of ffiInit");
    extension_->call("ffiLogNative", {"[HexarindClientSDK] Init 5.3.2"});
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"native ffiSum [2,3]", "native ffiInit [true,false,null]",
                                        "nativelog [HexarindClientSDK] Init 5.3.2"}));
}

// Text from outside may be broken UTF-8; the trace must not turn it into an error.
TEST_F(NativeTest, ACallWithBrokenTextIsStillTraced) {
    // The byte C3 opens a two-byte UTF-8 sequence that never continues. In the trace it turns into
    // EF BF BD, the replacement character, and the call is answered as usual.
    EXPECT_EQ(extension_->call("ffiTrackEvent", {std::string("caf\xC3")}),
              "answer of ffiTrackEvent");
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"native ffiTrackEvent [\"caf\xEF\xBF\xBD\"]"}));
}

TEST_F(NativeTest, SecretArgumentsAreMaskedInTheTraceButReachTheNativeSide) {
    // The trace shows the second argument as "***" but leaves the player and the null readable.
    EXPECT_EQ(extension_->call("ffiLogin", {"player", "tok-123", nullptr}), "answer of ffiLogin");
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"native ffiLogin [\"player\",\"***\",null]"}));
}

TEST_F(NativeTest, AnErrorOfTheNativeSideReachesTheCaller) {
    EXPECT_THROW(extension_->call("ffiFail"), std::runtime_error);
    // Built with the constructor instead of create, a context has no native half even though its
    // identifier is installed, so a call on it throws.
    rt::ExtensionContext madeByHand("com.example.extensions.sdk.Echo", "");
    EXPECT_THROW(madeByHand.call("ffiInit"), std::runtime_error);
}

TEST_F(NativeTest, StatusesComeInTheNextSlotInOrderNeverInsideTheCall) {
    extension_->call("ffiRaise", {"AGE_GATE_STATUS", "PRIVACY_POLICY_STATUS"});
    extension_->call("ffiRaiseBare");
    // The statuses were raised inside the two calls above, yet the listener has heard nothing:
    // delivery waits for the slot. Code that makes a call can therefore finish its own work before
    // any handler runs.
    EXPECT_TRUE(received_.empty());
    // Drops the trace lines of the calls, so that the comparison below holds just the lines of the
    // delivery.
    takeTrace();
    slots(1);
    EXPECT_EQ(received_, (std::vector<std::string>{"AGE_GATE_STATUS {}", "PRIVACY_POLICY_STATUS {}",
                                                   "CONFIG_UPDATED"}));
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"status AGE_GATE_STATUS", "status PRIVACY_POLICY_STATUS",
                                        "status CONFIG_UPDATED"}));
}

TEST_F(NativeTest, AStatusRaisedWhileAStatusIsHandledWaitsForTheSlotAfter) {
    // The handler makes a native call that raises another status while the first is being
    // delivered. That one must go to the next slot; if it joined the current round, a handler that
    // keeps raising statuses could hold the slot forever.
    onStatus_ = [this](rt::StatusEvent& status) {
        if (status.code == "AGE_GATE_STATUS") extension_->call("ffiRaise", {"INIT_DONE"});
    };
    extension_->call("ffiRaise", {"AGE_GATE_STATUS"});
    slots(1);
    EXPECT_EQ(received_, std::vector<std::string>{"AGE_GATE_STATUS {}"});
    slots(1);
    EXPECT_EQ(received_, (std::vector<std::string>{"AGE_GATE_STATUS {}", "INIT_DONE {}"}));
}

TEST_F(NativeTest, StatusesAreDeliveredWhileTheFrameRateIsZero) {
    // Statuses depend on slots, not on frames, so a stopped stage must not hold them back.
    stage().frameRate = 0;
    extension_->call("ffiRaise", {"CONFIG_UPDATED"});
    slots(1);
    EXPECT_EQ(received_, std::vector<std::string>{"CONFIG_UPDATED {}"});
}

TEST_F(NativeTest, AStatusOfAContextThatIsGoneIsDropped) {
    extension_->call("ffiRaise", {"CONFIG_UPDATED"});
    // The context goes away while its status is still queued. Delivery must notice this and skip
    // it, leaving neither an event nor a trace line.
    extension_.reset();
    takeTrace();
    slots(1);
    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(takeTrace().empty());
}

}  // namespace
