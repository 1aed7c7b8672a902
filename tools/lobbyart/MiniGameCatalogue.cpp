/*
 * Lists the mini game pictures as pairs of path and drawing function, so a picture is drawn when
 * its function is called.
 */
#include "Catalogue.h"
#include "MiniGameArt.h"

std::vector<Picture> miniGamePictures() {
    const std::string mini = "Games/MiniGame/777/";
    const std::string wheel = "Games/MiniGame/LuckySpin/";
    std::vector<Picture> out{
        {mini + "reel_window.png", [](const motifs::Fonts&) { return minigames::reelWindow777(); }},
        {wheel + "wheel_face_base.png",
         [](const motifs::Fonts&) { return minigames::wheelFace(); }},
        {wheel + "pointer.png", [](const motifs::Fonts&) { return minigames::wheelPointer(); }},
        {wheel + "hub.png", [](const motifs::Fonts&) { return minigames::wheelHub(); }},
    };
    // digit is captured by value because the lambda outlives the loop variable; the ten entries
    // run from digit_0.png to digit_9.png.
    for (int digit = 0; digit <= 9; ++digit)
        out.push_back(
            {mini + "digit_" + std::to_string(digit) + ".png",
             [digit](const motifs::Fonts& fonts) { return minigames::digit777(digit, fonts); }});
    return out;
}
