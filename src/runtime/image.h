#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display.h"
#include "runtime/event_dispatcher.h"

namespace rt {

// How far a load has come, in bytes.
class ProgressEvent : public Event {
  public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(double bytesLoaded, double bytesTotal)
        : Event(PROGRESS), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<ProgressEvent>(*this); }
    std::string toString() const override;

    double bytesLoaded;
    double bytesTotal;
};

// A load that could not read or make sense of its content.
class IOErrorEvent : public Event {
  public:
    static constexpr const char* IO_ERROR = "ioError";
    explicit IOErrorEvent(std::string text) : Event(IO_ERROR), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<IOErrorEvent>(*this); }
    std::string toString() const override;

    std::string text;
};

// The local file an address names: a plain path as given, a "file:" address as the absolute
// path after it ("file://var/x.png" and "file:///var/x.png" are both /var/x.png). Nothing for
// any other address.
std::optional<std::filesystem::path> localFileOf(std::string_view address);

// Pictures decoded from files, shared while some bitmap still shows them: loading a file that has
// not changed since (same file, size and time) gives those pixels again without decoding it.
class PictureCache {
  public:
    // The file's pixels; null, with the reason, when it is no picture.
    std::shared_ptr<const BitmapData> decode(const std::filesystem::path& file, std::string& error);

  private:
    struct Stamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::weak_ptr<const BitmapData> data;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

// Loads one picture into a bitmap. The events come later, at the start of the next slot,
// never inside load(): progress, then either complete (content() is then the bitmap) or
// ioError. Links cannot be fetched on this desktop, so an http or https address, like any
// address that names no local file, ends with ioError. A loader that is loading stays alive
// until its load has ended, even when its owner lets it go.
class ImageLoader : public EventDispatcher {
  public:
    static std::shared_ptr<ImageLoader> create();

    void load(std::string address);
    // The address of the last load.
    const std::string& url() const { return url_; }
    // The loaded picture as a bitmap, after complete; null before and after a failure.
    std::shared_ptr<Bitmap> content() const { return content_; }

    ImageLoader() = default;

  private:
    void finish(std::uint64_t load);

    std::string url_;
    std::shared_ptr<Bitmap> content_;
    std::uint64_t loads_ = 0;
};

}  // namespace rt
