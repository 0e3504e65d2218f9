#pragma once
// Fonts by name and pixel size. "Dosis-Bold" is <build>/content/fonts/
// Dosis-Bold.otf (or .ttf); a name with a slash is a path. A missing font is
// logged once, naming it and where it was looked for.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
public:
    static constexpr const char* kDefault = "Dosis-Bold";
    static constexpr int kMaxPixelSize = 512;

    // Null when the font cannot be opened.
    static TTF_Font* Get(const std::string& name, int pixelSize);
    static void Clear();
};

}  // namespace eng
