#pragma once
// The generated system texture sets: file names, slots, sizes and stored
// form, shared by the generator and its tests.
#include <cstdio>
#include <string>

namespace texturesets {

// What a set gives its kernels; the tests check each family for it.
enum class EFamily {
    Material,   // tileable grey, green mean at the kernel's neutral value
    Relief,     // tileable; red and blue slopes around 128, height in green
    Paper,      // relief slopes in red and blue, brightness in green
    Light,      // light on black, the light round the middle
    EdgeLight,  // light on black, the light at the edges
    Overlay,    // a picture laid over the whole frame
    OnWhite,    // motifs on a white ground
    Aperture,   // a centred shape on black
    Brush,      // a brush shape, coverage in green, black around it
    Bubble,     // six bubbles of one size
    Cubes,      // eight sprite bands
    Snow,       // flake shapes by level, masks in tile column 8
    Dust,       // specks on white in every 128 x 128 cell
    Theme,      // a 6 x 6 grid of small pictures
    Moon,       // a disc on black
};

struct SSet {
    const char* prefix;  // file name up to the number, or the whole base name
    int digits;          // 0: a single file named by prefix
    int count;
    int slot;
    int width;
    int height;
    bool eightBit;       // stored 8-bit: written as an 8-bit .tif
    int kind;
    EFamily family;
    float greenMean;     // neutral green mean, or -1 when not fixed
};

inline constexpr float kCloth = 1.0f / 1.8f;
inline constexpr float kStone = 0.4f;
inline constexpr float kPaper = 1.0f / 1.5f;
inline constexpr float kMid = 0.5f;

inline constexpr SSet kSets[] = {
    {"2d_structure", 0, 1, 2, 993, 993, false, 0, EFamily::Relief, kMid},
    {"2d_cubes", 0, 1, 3, 512, 512, false, 0, EFamily::Cubes, -1},
    {"2d_Fabric", 2, 7, 4, 512, 512, true, 0, EFamily::Material, kCloth},
    {"2d_crack", 2, 7, 11, 512, 512, true, 0, EFamily::Material, kCloth},
    {"2d_paper", 2, 7, 18, 512, 512, true, 0, EFamily::Paper, kPaper},
    {"2d_metal", 2, 7, 25, 512, 512, true, 0, EFamily::Relief, kMid},
    {"2d_puzzle", 1, 7, 33, 0, 0, true, 0, EFamily::Relief, kMid},  // sizes by number
    {"2d_bubble", 1, 6, 40, 128, 128, false, 0, EFamily::Bubble, -1},
    {"2d_linen", 2, 7, 46, 512, 512, true, 0, EFamily::Material, kCloth},
    {"2d_wave", 2, 4, 400, 1024, 1024, true, 0, EFamily::Relief, kMid},
    {"2d_pbrush", 2, 32, 440, 64, 64, false, 0, EFamily::Brush, -1},
    {"2d_chalk", 2, 4, 510, 512, 512, true, 1, EFamily::Material, -1},
    {"2d_theme", 2, 4, 540, 384, 384, false, 1, EFamily::Theme, -1},
    {"2d_Aquarell", 2, 16, 770, 128, 128, false, 0, EFamily::Brush, -1},
    {"2d_harmonic", 2, 30, 950, 50, 50, false, 1, EFamily::Overlay, -1},
    {"cd0_flag", 2, 32, 360, 1024, 768, true, 1, EFamily::Overlay, -1},
    {"cd0_motiv_", 2, 10, 420, 1024, 768, true, 1, EFamily::OnWhite, -1},
    {"cd2_hwmotiv", 2, 18, 480, 1024, 1024, true, 1, EFamily::OnWhite, -1},
    {"an_paper", 2, 7, 18, 512, 512, true, 0, EFamily::Paper, kPaper},
    {"an_lierr", 2, 10, 680, 1024, 1024, true, 1, EFamily::EdgeLight, -1},
    {"an_stone", 2, 28, 200, 512, 512, true, 0, EFamily::Material, kStone},
    {"an_Staub", 2, 7, 61, 512, 512, false, 0, EFamily::Dust, -1},
    {"an_Bokeh", 2, 32, 68, 64, 64, false, 0, EFamily::Aperture, -1},
    {"an_light", 2, 30, 110, 512, 512, false, 1, EFamily::Light, -1},
    {"an_tone", 2, 32, 140, 128, 128, false, 1, EFamily::Overlay, -1},
    {"an_vignette", 2, 21, 240, 320, 320, true, 1, EFamily::Overlay, -1},
    {"an_double", 2, 12, 280, 768, 768, true, 2, EFamily::Overlay, -1},
    {"an_frame", 2, 30, 300, 1024, 1024, true, 1, EFamily::Overlay, -1},
    {"an_obscura", 2, 6, 340, 1024, 1024, true, 3, EFamily::Overlay, -1},
    {"nat_snow", 0, 1, 32, 576, 640, false, 1, EFamily::Snow, -1},
    {"nat_moon", 0, 1, 1, 1000, 1000, true, 0, EFamily::Moon, -1},
    {"nat_fog", 2, 8, 520, 512, 512, true, 1, EFamily::Material, -1},
    {"li_glow", 2, 24, 600, 1000, 1000, true, 1, EFamily::Light, -1},
    {"li_border", 2, 24, 630, 1000, 1000, true, 1, EFamily::EdgeLight, -1},
    {"li_bokeh", 2, 18, 660, 64, 64, false, 0, EFamily::Aperture, -1},
    {"li_lierr", 2, 10, 680, 1024, 1024, true, 1, EFamily::EdgeLight, -1},
    {"li_firework", 2, 18, 720, 512, 512, true, 1, EFamily::Light, -1},
    {"li_spot", 2, 24, 740, 600, 600, true, 1, EFamily::Light, -1},
    {"li_window", 2, 10, 790, 1000, 1000, true, 1, EFamily::Light, -1},
    {"li_laser", 2, 12, 930, 1000, 1000, true, 1, EFamily::Light, -1},
    {"ms_micro", 2, 62, 1000, 512, 512, true, 0, EFamily::Material, kMid},
};

inline constexpr int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                           {1024, 768}, {768, 1024}, {512, 512}};

inline int Width(const SSet& s, int i) { return s.width ? s.width : kPuzzleSizes[i][0]; }
inline int Height(const SSet& s, int i) { return s.height ? s.height : kPuzzleSizes[i][1]; }

// Base name of member i (0-based), without ending.
inline std::string BaseName(const SSet& s, int i)
{
    if (s.digits == 0) return s.prefix;
    char num[16];
    std::snprintf(num, sizeof(num), "%0*d", s.digits, i + 1);
    return std::string(s.prefix) + num;
}

// File name as the build writes it: 8-bit sets as .tif, the others as .dat.
inline std::string FileName(const SSet& s, int i) { return BaseName(s, i) + (s.eightBit ? ".tif" : ".dat"); }

}  // namespace texturesets
