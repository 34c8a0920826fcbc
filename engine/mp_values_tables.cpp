// The zoom table and the alignment settings record.
#include <cmath>
#include <numbers>

#include "engine/mp_log.h"
#include "engine/mp_values.h"

int32_t MP_ZoomTable[256] = {};

namespace {

void fillZoomTable(int32_t mode)
{
    const double pi = std::numbers::pi;
    for (int i = 0; i < 256; ++i) {
        const double t = double(i) / 255.0;
        const double d = t - 0.5;
        const double s = d > 0.0 ? 1.0 : (d < 0.0 ? -1.0 : 0.0);
        const double a = std::fabs(d) * 2.0;
        double v;
        switch (mode) {
        case 1: v = t; break;
        case 2: v = (std::sqrt(a) * s + 1.0) * 0.5; break;
        case 3: v = (std::pow(a, 0.333) * s + 1.0) * 0.5; break;
        case 4: v = (std::sin(d * pi) + 1.0) * 0.5; break;
        case 5: v = (std::sin(std::sqrt(a) * s * 0.5 * pi) + 1.0) * 0.5; break;
        case 6: v = (std::sin(std::pow(a, 0.333) * s * 0.5 * pi) + 1.0) * 0.5; break;
        default: v = 0.0; break;
        }
        v = v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
        MP_ZoomTable[i] = int32_t(v * 16384.0);
    }
}

// Linear from program start, so samplers work even before start-up rebuilds it.
const bool s_zoomTableReady = (fillZoomTable(1), true);

}  // namespace

void MP_UI_CalcZoomTable(int32_t mode)
{
    fillZoomTable(mode);
    MP_Log("MP_UI_CalcZoomTable: %d\r\n", mode);
}

// Start values are those of quality 1, the quality start-up applies.
int32_t MP_align_mtb_size = 4;
int32_t MP_align_skip_on_no_change = 1;
int32_t MP_align_use_self_congruence = 0;
int32_t MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.5f;
float MP_align_minimum_improvement = 0.001f;
float MP_def_pic_percentil_for_equal = 0.99f;
int32_t MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.1f;
int32_t MP_align_scroll_abtastrate = 37;
int32_t MP_align_scroll_steps = 30;
int32_t MP_align_scroll_maxrepeat = 0x7FFFFFFF;
int32_t MP_align_detail_steps = 30;
float MP_align_zoom_percent = 0.1f;
int32_t MP_align_zoom_steps = 20;
int32_t MP_align_zoom_centersteps = 3;
int32_t MP_align_zoom_abtastrate = 100;
int32_t MP_align_zoom_centerabtastrate = 100;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_maxangle = 5.0f;
int32_t MP_align_rotate_anglesteps = 10;
int32_t MP_align_rotate_centersteps = 2;
int32_t MP_align_rotate_abtastrate = 100;
int32_t MP_align_rotate_centerabtastrate = 100;
float MP_align_rotate_centerspan = 1.0f;
int32_t MP_align_rotate_singleskip = 1;
int32_t MP_align_max_passes = 5;
float MP_align_pass_threshold = 0.002f;

namespace {

struct AlignQuality {
    float scrollRadius;
    int32_t scrollSteps;
    int32_t detailSteps;
    float zoomPercent;
    int32_t zoomSteps;
    int32_t zoomCenterSteps;
    int32_t zoomAbtastrate;
    int32_t zoomCenterAbtastrate;
    float rotateMaxAngle;
    int32_t rotateAngleSteps;
    int32_t rotateCenterSteps;
    int32_t rotateAbtastrate;
    int32_t rotateCenterAbtastrate;
    int32_t maxPasses;
};

constexpr AlignQuality kAlignQuality[5] = {
    {0.06f, 20, 20, 0.08f, 10, 2, 80, 80, 4.0f, 8, 1, 80, 80, 4},
    {0.1f, 30, 30, 0.1f, 20, 3, 100, 100, 5.0f, 10, 2, 100, 100, 5},
    {0.16f, 40, 60, 0.12f, 30, 4, 100, 100, 6.0f, 12, 3, 100, 100, 6},
    {0.24f, 50, 90, 0.15f, 40, 5, 100, 100, 7.0f, 14, 4, 100, 100, 7},
    {0.3f, 70, 120, 0.2f, 360, 7, 200, 200, 8.0f, 325, 7, 200, 200, 7},
};

void logInt(const char* name, int32_t v) { MP_Log("%-31s: %d\r\n", name, v); }
void logFloat(const char* name, float v) { MP_Log("%-31s: %f\r\n", name, double(v)); }

}  // namespace

void MP_AlignSettings(int32_t quality)
{
    if (quality < 0 || quality > 4) quality = 1;
    const AlignQuality& q = kAlignQuality[quality];

    MP_align_skip_on_no_change = 1;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.5f;
    MP_align_minimum_improvement = 0.001f;
    MP_def_pic_percentil_for_equal = 0.99f;
    MP_align_zoom_predict_direction = 0;
    MP_align_scroll_radius = q.scrollRadius;
    MP_align_scroll_abtastrate = 37;
    MP_align_scroll_steps = q.scrollSteps;
    MP_align_scroll_maxrepeat = 0x7FFFFFFF;
    MP_align_detail_steps = q.detailSteps;
    MP_align_zoom_percent = q.zoomPercent;
    MP_align_zoom_steps = q.zoomSteps;
    MP_align_zoom_centersteps = q.zoomCenterSteps;
    MP_align_zoom_abtastrate = q.zoomAbtastrate;
    MP_align_zoom_centerabtastrate = q.zoomCenterAbtastrate;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_maxangle = q.rotateMaxAngle;
    MP_align_rotate_anglesteps = q.rotateAngleSteps;
    MP_align_rotate_centersteps = q.rotateCenterSteps;
    MP_align_rotate_abtastrate = q.rotateAbtastrate;
    MP_align_rotate_centerabtastrate = q.rotateCenterAbtastrate;
    MP_align_rotate_centerspan = 1.0f;
    MP_align_rotate_singleskip = 1;
    MP_align_max_passes = q.maxPasses;
    MP_align_pass_threshold = 0.002f;

    if (!MP_UI_GetLogOutput()) return;
    const char* rule = "----------------------------------------- \r\n";
    MP_Log("%s", rule);
    MP_Log("Align Quality: %d\r\n", quality);
    MP_Log("%s", rule);
    logInt("MP_align_mtb_size", MP_align_mtb_size);
    logInt("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
    logInt("MP_align_use_self_congruence", MP_align_use_self_congruence);
    logInt("MP_align_pass_reduce", MP_align_pass_reduce);
    MP_Log("\r\n");
    logFloat("MP_def_pic_min_equality", MP_def_pic_min_equality);
    logFloat("MP_align_minimum_improvement", MP_align_minimum_improvement);
    logFloat("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
    MP_Log("\r\n");
    logInt("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
    MP_Log("\r\n");
    logFloat("MP_align_scroll_radius", MP_align_scroll_radius);
    logInt("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
    MP_Log("\r\n");
    logFloat("MP_align_zoom_percent", MP_align_zoom_percent);
    logInt("MP_align_zoom_steps", MP_align_zoom_steps);
    logInt("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
    logInt("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
    logFloat("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
    MP_Log("\r\n");
    logFloat("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
    logInt("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
    logInt("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
    logInt("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
    logFloat("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
    logInt("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
    MP_Log("%s", rule);
}
