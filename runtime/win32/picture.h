// A picture that the program carries as RCDATA, at 1x (NAME_1X) and at 2x (NAME_2X),
// decoded by the Windows Imaging Component when first drawn. From 150 % up the 2x art
// is drawn; every picture keeps its natural size in logical pixels.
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
    // natural size for the dpi; the caller clips.
    void Draw(HDC dc, int x, int y, unsigned dpi);

    // Whether the art for the dpi decodes (the tests check every picture).
    bool Decodes(unsigned dpi);

    // Decodes the art for the dpi on a thread of its own, while the caller goes on
    // building the window; the first Draw waits for it.
    void DecodeInBackground(unsigned dpi);

private:
    struct Art {
        HBITMAP bitmap = nullptr;
        int width = 0, height = 0;
        bool tried = false;
    };
    Art& ArtFor(unsigned dpi, int& scale);

    std::string given_name_;
    std::wstring name_;  // the resources' base name, in capitals
    Art art_[2];         // 1x, 2x
    std::thread decoding_;
};

// 2 from 150 % (144 dpi) up, else 1.
int ArtScale(unsigned dpi);

}  // namespace rt::win32
