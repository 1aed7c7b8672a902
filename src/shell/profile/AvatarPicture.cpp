/*
 * Loads an avatar sprite by number and puts it on an image from a coroutine.
 */
#include "shell/profile/AvatarPicture.h"

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"

// Taken by value because the coroutine outlives the call, and callers pass temporaries.
Sequence AvatarPicture::ShowAfterAFrame(Ref<Image> image, std::string avartar) {
    co_await NextFrame();
    // The image or the engine may have gone during the wait.
    if (!image || !Engine::hasCurrent())
        co_return;
    Resources& resources = Engine::current().resources();
    const std::string picture = path(avartar);
    if (!resources.exists(picture)) {
        Log::warning("avatar picture {} is missing; the old one stays", picture);
        co_return;
    }
    if (auto sprite = resources.sprite(picture))
        image->setSprite(std::move(sprite));
}
