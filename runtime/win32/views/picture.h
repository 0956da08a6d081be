// A picture that the program carries as RCDATA, at 1x (NAME_1X) and at 2x (NAME_2X),
// decoded by the Windows Imaging Component when first drawn. At any scale above 1 the
// 2x art is drawn (ShowsDoubleArt), where the 1x would be blown up and blurred; every
// picture keeps its natural size in logical pixels.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <thread>

namespace rt::win32 {

class Picture {
public:
    explicit Picture(std::string_view name);
    const std::string& name() const { return given_name_; }
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Draws the picture with its top-left corner at (x, y), in device pixels, at its
    // natural size for the dpi, from the art that the dpi shows; the caller clips.
    void Draw(HDC dc, int x, int y, unsigned dpi);
    // The same from the art of `factor` (1 or 2), whichever the dpi shows; false where
    // that art does not decode. The tests compare a window with each art.
    bool DrawArt(HDC dc, int x, int y, unsigned dpi, int factor);

    // Whether the art of `factor` decodes (the tests check every picture).
    bool Decodes(int factor);

    // Decodes the art for the dpi on a thread of its own, while the caller goes on
    // building the window; the first Draw waits for it.
    void DecodeInBackground(unsigned dpi);

private:
    struct Art {
        HBITMAP bitmap = nullptr;
        int width = 0, height = 0;
        bool tried = false;
    };
    const Art& Decoded(int factor);
    std::wstring Resource(int factor) const;

    std::string given_name_;
    std::wstring name_;  // the resources' base name, in capitals
    Art art_[2];         // 1x, 2x
    std::thread decoding_;
};

// The art that a dpi shows: 2 at any scale above 1, else 1.
int ArtFactor(unsigned dpi);

}  // namespace rt::win32
