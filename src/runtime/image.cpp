#include "runtime/image.h"

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <fstream>

#include "runtime/context.h"

namespace rt {

namespace {

// Larger pictures are refused rather than allocated: no picture of the game comes near.
constexpr std::uint64_t MAX_PICTURE_PIXELS = std::uint64_t{1} << 26;

// Bytes in this order make the words 0xAARRGGBB of the bitmap.
constexpr auto ARGB_WORDS =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

struct PngRead {
    std::vector<std::uint32_t> pixels;  // empty when the picture cannot be read through
    unsigned width = 0, height = 0;
    std::string error;
    bool tooLarge = false;
};

// Reads a PNG picture through; the size limit is checked before any pixel is allocated.
PngRead readPng(const std::string& bytes) {
    PngRead read;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        read.error = image.message;
        return read;
    }
    read.width = image.width;
    read.height = image.height;
    if (static_cast<std::uint64_t>(image.width) * image.height > MAX_PICTURE_PIXELS) {
        png_image_free(&image);
        read.tooLarge = true;
        return read;
    }
    image.format = ARGB_WORDS;
    read.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (png_image_finish_read(&image, nullptr, read.pixels.data(), 0, nullptr) == 0) {
        read.error = image.message;
        png_image_free(&image);
        read.pixels.clear();
    }
    return read;
}

// A PNG picture is read through once here, so that a damaged one fails its load, and then kept
// as its bytes: its pixels are decoded again only when something draws it.
std::shared_ptr<BitmapData> decodePng(std::string bytes, const std::filesystem::path& file,
                                      std::string& error) {
    const PngRead read = readPng(bytes);
    if (read.tooLarge) {
        error = file.string() + " is too large a picture";
        return nullptr;
    }
    if (read.pixels.empty()) {
        error = file.string() + " is no picture: " + read.error;
        return nullptr;
    }
    bytes.shrink_to_fit();
    return std::make_shared<BitmapData>(BitmapData::encoded(
        static_cast<int>(read.width), static_cast<int>(read.height), std::move(bytes),
        [](const std::string& encoded) { return readPng(encoded).pixels; }, file.string()));
}

// PNG files, the kind the game's own pictures come in, are decoded here; any other kind goes to
// the system's decoder, which may need a library of its own.
std::shared_ptr<BitmapData> decodePicture(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    constexpr std::size_t SIGNATURE = 8;
    if (bytes.size() >= SIGNATURE &&
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, SIGNATURE) == 0)
        return decodePng(std::move(bytes), file, error);
    return Context::current().system().decodePicture(file, error);
}

}  // namespace

std::shared_ptr<const BitmapData> PictureCache::decode(const std::filesystem::path& file,
                                                       std::string& error) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return decodePicture(file, error);
    const Stamp stamp{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::uint64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
    auto found = entries_.find(file.native());
    if (found != entries_.end() && found->second.stamp == stamp) {
        if (auto shared = found->second.data.lock()) return shared;
    }
    std::shared_ptr<const BitmapData> data = decodePicture(file, error);
    if (!data) return nullptr;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.data.expired(); });
    entries_[file.native()] = Entry{stamp, data};
    return data;
}

std::string ProgressEvent::toString() const {
    return formatToString("ProgressEvent", {{"bytesLoaded", formatNumber(bytesLoaded)},
                                            {"bytesTotal", formatNumber(bytesTotal)}});
}

std::string IOErrorEvent::toString() const {
    return formatToString("IOErrorEvent", {{"text", rt::quoted(text)}});
}

std::optional<std::filesystem::path> localFileOf(std::string_view address) {
    if (address.empty()) return std::nullopt;
    std::size_t colon = address.find(':');
    std::size_t slash = address.find('/');
    // No scheme before the first slash: a plain path.
    if (colon == std::string_view::npos || (slash != std::string_view::npos && slash < colon))
        return std::filesystem::path(address);
    std::string scheme;
    for (char c : address.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "file") return std::nullopt;
    // A file address names an absolute path, however many slashes come before it.
    std::string_view rest = address.substr(colon + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of('/'), rest.size()));
    if (rest.empty()) return std::nullopt;
    return std::filesystem::path("/") / std::filesystem::path(rest);
}

std::shared_ptr<ImageLoader> ImageLoader::create() {
    return std::make_shared<ImageLoader>();
}

void ImageLoader::load(std::string address) {
    url_ = std::move(address);
    content_.reset();
    std::uint64_t serial = ++loads_;
    // The queue holds the loader until its load has ended; a later load supersedes this one.
    auto self = std::static_pointer_cast<ImageLoader>(shared_from_this());
    Context::current().post([self, serial] { self->finish(serial); });
}

void ImageLoader::finish(std::uint64_t serial) {
    if (serial != loads_) return;
    auto file = localFileOf(url_);
    if (!file) {
        IOErrorEvent failed("cannot load " + url_ + ": only local files can be loaded here");
        dispatch(failed);
        return;
    }
    std::error_code ec;
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) {
        IOErrorEvent failed("cannot load " + url_ + ": " + ec.message());
        dispatch(failed);
        return;
    }
    ProgressEvent progress(static_cast<double>(size), static_cast<double>(size));
    dispatch(progress);
    if (serial != loads_) return;
    std::string why;
    auto data = Context::current().pictures().decode(*file, why);
    if (!data) {
        IOErrorEvent failed("cannot load " + url_ + ": " + why);
        dispatch(failed);
        return;
    }
    content_ = std::make_shared<Bitmap>(std::move(data));
    Event complete(Event::COMPLETE);
    dispatch(complete);
}

}  // namespace rt
