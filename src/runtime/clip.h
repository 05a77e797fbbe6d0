#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets.h"
#include "runtime/display.h"

namespace rt {

class Clip;
class Trace;

// Code bound to the frame actions that symbols name ("lang", "platform"); the game fills it.
class FrameActions {
  public:
    using Action = std::function<void(Clip&)>;
    // Unknown actions are reported on the trace (standard error without one).
    explicit FrameActions(Trace* trace = nullptr) : trace_(trace) {}
    void set(std::string name, Action action);
    void clear();
    // Runs a named action; an unknown name is reported once.
    void run(const std::string& name, Clip& clip);
    bool has(std::string_view name) const;

  private:
    Trace* trace_;
    std::map<std::string, Action, std::less<>> actions_;
    std::vector<std::string> reported_;
};

// What clips are made from: the symbols of an asset library and the code bound to their frame
// actions. A clip goes on using both (for its children and the frames it enters), so they
// outlive it; the context holds the game's.
class ClipLibrary {
  public:
    ClipLibrary(const AssetLibrary& assets, FrameActions& actions)
        : assets_(&assets), actions_(&actions) {}
    const AssetLibrary& assets() const { return *assets_; }
    FrameActions& actions() const { return *actions_; }

  private:
    const AssetLibrary* assets_;
    FrameActions* actions_;
};

// A node made from a symbol: numbered frames from 1, each with the children declared on it.
class Clip : public Container {
  public:
    // Makes a clip of a symbol of the library and enters its frame 1. Throws AssetError for
    // an unknown symbol. Named after the symbol unless a name is given.
    static std::shared_ptr<Clip> create(const ClipLibrary& library, std::string_view symbolName,
                                        std::string name = {});
    static std::shared_ptr<Clip> create(const ClipLibrary& library, const Symbol& symbol,
                                        std::string name = {});
    ~Clip() override;

    NodeKind kind() const override { return NodeKind::Clip; }
    std::optional<Rect> contentRect() const override { return symbol_->box; }
    bool contentTakesPresses() const override { return symbol_->boxTakesPresses; }
    const std::string& symbolName() const override { return symbol_->name; }
    const Symbol& symbol() const { return *symbol_; }
    const ClipLibrary& library() const { return library_; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frames; }
    bool isPlaying() const { return playing_; }
    // The words of the frame that shows, if it has any.
    const std::string* frameLabel() const { return symbol_->labelAt(frame_); }

    void play();
    void stop();
    // Going to the frame that already shows runs nothing; frames are clamped to 1..total.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // One step of its animation; the runtime calls it once a frame for playing clips on stage.
    void advance();

    Clip(const ClipLibrary& library, const Symbol& symbol, std::string name);

  protected:
    void stageChanged() override;

  private:
    friend class Stage;
    struct TimelineChild {
        const ChildDecl* decl;
        std::weak_ptr<DisplayObject> node;
    };

    void enter(int frame);
    void syncChildren(int from, int to);
    std::shared_ptr<DisplayObject> makeChild(const ChildDecl& decl, int frame);
    void stopAtEnd();
    void setPlaying(bool playing);
    std::shared_ptr<Clip> sharedClip();

    ClipLibrary library_;
    const Symbol* symbol_;
    int frame_ = 0;
    bool playing_ = true;
    std::vector<TimelineChild> timeline_;  // one per declared child, in declaration order
    Stage* listedOn_ = nullptr;            // the stage whose playing clips count this one
    std::uint64_t joinedAtFrame_ = 0;      // the stage's frame count when it came on
};

}  // namespace rt
