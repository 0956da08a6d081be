#include "runtime/win32/views/picture.h"

#include <objbase.h>
#include <wincodec.h>

#include "runtime/core/units.h"
#include "runtime/win32/base/dpi_scale.h"

namespace rt::win32 {

namespace {

template <typename T>
struct ComPtr {
    T* p = nullptr;
    ~ComPtr() {
        if (p)
            p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

// Decodes a JPEG held in the program's resources into a top-down 32-bit DIB. The JPEG
// decoder is made by its class, which spares the imaging component its search through
// every decoder it has for one that knows the stream's first bytes.
HBITMAP Decode(const std::wstring& resource, int& width, int& height) {
    HRSRC found = FindResourceW(nullptr, resource.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(nullptr, found);
    const DWORD size = SizeofResource(nullptr, found);
    auto* bytes = static_cast<BYTE*>(LockResource(loaded));
    if (!bytes || size == 0)
        return nullptr;

    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))))
        return nullptr;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    // The factory's converter rather than WICConvertBitmapSource, so that the program
    // does not import windowscodecs.dll: COM loads it, with its own imports, on the
    // thread that decodes, and a program without pictures never loads it.
    ComPtr<IWICFormatConverter> pixels;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(bytes, size)) ||
        FAILED(CoCreateInstance(CLSID_WICJpegDecoder, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICBitmapDecoder, reinterpret_cast<void**>(&decoder))) ||
        FAILED(decoder->Initialize(stream.p, WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&pixels)) ||
        FAILED(pixels->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                  nullptr, 0, WICBitmapPaletteTypeCustom)))
        return nullptr;
    UINT w = 0, h = 0;
    if (FAILED(pixels->GetSize(&w, &h)) || w == 0 || h == 0)
        return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(w);
    info.bmiHeader.biHeight = -static_cast<LONG>(h);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    const UINT stride = w * 4;
    if (FAILED(pixels->CopyPixels(nullptr, stride, stride * h, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return bitmap;
}

}  // namespace

int ArtFactor(unsigned dpi) {
    return ShowsDoubleArt(ScaleAt(dpi)) ? 2 : 1;
}

Picture::Picture(std::string_view name) : given_name_(name) {
    for (char c : name)
        name_ += static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

Picture::~Picture() {
    if (decoding_.joinable())
        decoding_.join();
    for (Art& art : art_) {
        if (art.bitmap)
            DeleteObject(art.bitmap);
    }
}

std::wstring Picture::Resource(int factor) const {
    return name_ + (factor == 2 ? L"_2X" : L"_1X");
}

void Picture::DecodeInBackground(unsigned dpi) {
    if (decoding_.joinable())
        return;
    const int factor = ArtFactor(dpi);
    Art& art = art_[factor - 1];
    if (art.tried)
        return;
    art.tried = true;
    decoding_ = std::thread([&art, resource = Resource(factor)] {
        // The imaging component's factory is free-threaded; this thread joins the
        // process's multithreaded apartment for as long as it decodes.
        const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        art.bitmap = Decode(resource, art.width, art.height);
        if (com)
            CoUninitialize();
    });
}

const Picture::Art& Picture::Decoded(int factor) {
    if (decoding_.joinable())
        decoding_.join();
    Art& art = art_[factor - 1];
    if (!art.tried) {
        art.tried = true;
        art.bitmap = Decode(Resource(factor), art.width, art.height);
    }
    return art;
}

bool Picture::Decodes(int factor) {
    return Decoded(factor).bitmap != nullptr;
}

void Picture::Draw(HDC dc, int x, int y, unsigned dpi) {
    // Where the 2x art does not decode, the 1x scaled.
    if (!DrawArt(dc, x, y, dpi, ArtFactor(dpi)))
        DrawArt(dc, x, y, dpi, 1);
}

bool Picture::DrawArt(HDC dc, int x, int y, unsigned dpi, int factor) {
    const Art& art = Decoded(factor);
    if (!art.bitmap)
        return false;
    // The natural size in logical pixels, at the window's dpi.
    const double scale = ScaleAt(dpi);
    const int width = Scaled(art.width / factor, scale);
    const int height = Scaled(art.height / factor, scale);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, art.bitmap);
    if (width == art.width && height == art.height) {
        BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, width, height, source, 0, 0, art.width, art.height, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
    return true;
}

}  // namespace rt::win32
