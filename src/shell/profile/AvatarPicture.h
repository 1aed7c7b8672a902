#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Image.h"

// The avatar pictures, packaged as "Users/Avartars/" followed by the avatar number.
class AvatarPicture {
  public:
    static constexpr const char* kFolder = "Users/Avartars/";
    // The numbers the chooser offers; a new account draws only up to 9.
    static constexpr int kFirst = 1;
    static constexpr int kLast = 10;

    static std::string path(const std::string& avartar) { return kFolder + avartar; }

    // Waits one frame, then shows the picture of `avartar` (decimal text) on image. A
    // missing picture leaves the image as it was.
    static Sequence ShowAfterAFrame(Ref<Image> image, std::string avartar);
};
