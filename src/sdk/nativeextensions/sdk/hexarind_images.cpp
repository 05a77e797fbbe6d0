// The script-side image loader: a local picture that the native half cached is loaded with
// the runtime's loader and handed over as an event of its own.
#include "runtime/image.h"
#include "sdk/nativeextensions/sdk/constants/client_events.h"
#include "sdk/nativeextensions/sdk/events/client/image_load_event.h"
#include "sdk/nativeextensions/sdk/hexarind.h"

namespace sdk {

using constants::ClientEvents;
using events::client::ImageLoadEvent;

void Hexarind::LoadImage(const Text& localPath) {
    if (!isSupported()) return;
    Log("LoadImage");
    std::string address = localPath.value_or("");
    if (isiOS() && address.find("file://") == std::string::npos &&
        address.find("http://") == std::string::npos &&
        address.find("https://") == std::string::npos) {
        // Both forms end as "file://" and the path without its leading slash.
        address = (!address.empty() && address.front() == '/' ? "file:/" : "file://") + address;
    }

    auto loader = rt::ImageLoader::create();
    rt::ImageLoader* source = loader.get();
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    // The handlers belong to this load alone, so they are removed by the loader's own owner key.
    const void* owner = source;
    auto emit = [self](ImageLoadEvent event) {
        if (auto sdk = self.lock()) sdk->dispatch(event);
    };
    loader->listen(rt::ProgressEvent::PROGRESS, owner, [source, emit](rt::Event& event) {
        Log("imageLoadProgress");
        auto progress = std::make_shared<rt::ProgressEvent>(static_cast<rt::ProgressEvent&>(event));
        emit(ImageLoadEvent(ClientEvents::CLIENT_IMAGE_LOAD_PROGRESS, progress, nullptr, nullptr,
                            source->url()));
    });
    loader->listen(rt::IOErrorEvent::IO_ERROR, owner, [source, owner, emit](rt::Event& event) {
        Log("imageLoadFail");
        source->unlistenAll(owner);
        auto error = std::make_shared<rt::IOErrorEvent>(static_cast<rt::IOErrorEvent&>(event));
        emit(ImageLoadEvent(ClientEvents::CLIENT_IMAGE_LOAD_FAILED, nullptr, error, nullptr,
                            source->url()));
    });
    loader->listen(rt::Event::COMPLETE, owner, [source, owner, emit](rt::Event&) {
        Log("imageLoadSuccess");
        source->unlistenAll(owner);
        emit(ImageLoadEvent(ClientEvents::CLIENT_IMAGE_LOAD_SUCCESS, nullptr, nullptr,
                            source->content(), source->url()));
    });
    loader->load(address);
}

}  // namespace sdk
