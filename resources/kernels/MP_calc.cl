// Kernel source of the engine's OpenCL back end.
//
// The host puts a block of definitions in front of this text: the feature
// switches of the layer methods and geometry masks, and one
// CL_DISABLE_Pixel<operator> line for every kernel that stays on the CPU.
//
// Every kernel has the signature
//   (const uint sizex, const uint sizey, __global ushort* source,
//    __global ushort* dest, __global struct Params* params)
// and runs one work item per pixel of the bound buffer (sizex x sizey pixels,
// RGB48). y_offset + y is the row within the whole image, params->width and
// params->height the whole image's size.

// The host twins are compiled without fused multiply-add; "-cl-mad-enable"
// must not make a device compute another picture.
#pragma OPENCL FP_CONTRACT OFF

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_MAX_GEOMETRY_SETS 32

// Byte for byte the host record (13776 bytes): the host copies it unchanged.
struct Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRY_SETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRY_SETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    uchar depthmap_reserved[12];
};

// ------------------------------------------------------------ pixel access

// Reads pixel (x, y) of the bound buffer, coordinates clamped to it, as 0..1.
float3 MP_readPixel(__global const ushort* source, int x, int y, uint sizex, uint sizey)
{
    x = clamp(x, 0, (int)sizex - 1);
    y = clamp(y, 0, (int)sizey - 1);
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    return (float3)((float)source[i], (float)source[i + 1], (float)source[i + 2]) * (1.0f / 65535.0f);
}

// Writes the colour (clamped to 0..1) as three 16-bit samples.
void MP_writePixel(__global ushort* dest, int x, int y, uint sizex, float3 color)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    color = clamp(color, 0.0f, 1.0f);
    dest[i] = (ushort)(color.x * 65535.0f);
    dest[i + 1] = (ushort)(color.y * 65535.0f);
    dest[i + 2] = (ushort)(color.z * 65535.0f);
}

// Copies pixel (x, y) unchanged.
void MP_copyPixel(__global const ushort* source, __global ushort* dest, int x, int y, uint sizex)
{
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    dest[i] = source[i];
    dest[i + 1] = source[i + 1];
    dest[i + 2] = source[i + 2];
}

// ---------------------------------------------------------- kernel shape

// Sampling step inside large kernels; the divisor is truncated like the host's.
int MP_calcLoopstep(int loopstep, int kernelsize, float divisor)
{
    const int d = max(1, (int)divisor);
    return loopstep + kernelsize / d;
}

// The gradation curve from the coefficients the host computed, clamped to 0..1.
float MP_cubicSplineFromCoefficients(float x, __global const struct Params* params)
{
    int k = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= params->xp[i]) k = i;
    const float t = x - params->xp[k];
    const float y = ((params->d[k] * t + params->c[k]) * t + params->b[k]) * t + params->a[k];
    return clamp(y, 0.0f, 1.0f);
}

// ---------------------------------------------------------- layer methods

float3 MP_mix3(float3 c, float3 e, float w)
{
    return c * (1.0f - w) + e * w;
}

// Combines the effect colour e with the source colour c by a layer method.
// Methods outside the compiled sets return e unchanged.
float3 MP_calcLayerMethod(float3 c, float3 e, int method)
{
    const float q0 = (c.x + c.y + c.z) * 0.333f;
    const float qe = (e.x + e.y + e.z) * 0.333f;
    switch (method) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: return fmax(c, e);
    case 2: return fmin(c, e);
    case 3: return c * e;
    case 4: return (c + e) * 0.5f;
    case 5: return sqrt((e + c) * e * c * 0.5f);
    case 6: return (e - c) * 2.0f + c;
    case 7: return fabs(e - c);
    case 8: return 1.0f - fabs(1.0f - e - c);
    case 9: return 1.0f - (1.0f - c) * (1.0f - e);
    case 10: return e + c - 2.0f * c * e;
    case 11: {
        const float3 a = c * c / (e + 0.001f);
        const float3 b = e * e / (c + 0.001f);
        return select(b, a, e > c);
    }
    case 12: {
        e = fmax(e, 0.0f);
        const float3 low = e + (2.0f * c - 1.0f) * (e - e * e);
        const float3 high = e + (2.0f * c - 1.0f) * (sqrt(e) - e);
        return select(high, low, c <= 0.5f);
    }
    case 13: {
        const float3 low = 2.0f * c * e;
        const float3 high = 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
        return select(high, low, c <= 0.5f);
    }
    case 14: return e / (1.0f - c + 0.001f);
    case 15: return 1.0f - (1.0f - e) / (c + 0.001f);
    case 16: return c + e;
    case 17: return c + e - 1.0f;
    case 18: return e + 2.0f * c - 1.0f;
    case 19:
    case 21: {
        const float3 low = 1.0f - (1.0f - e) / (2.0f * c + 0.001f);
        const float3 high = e / ((1.0f - c) * 2.0f + 0.001f);
        const float3 v = select(high, low, c <= 0.5f);
        return method == 19 ? v : select((float3)(1.0f), (float3)(0.0f), v < 0.5f);
    }
    case 20: {
        const float3 c2 = 2.0f * c;
        const float3 a = select(e, c2, e > c2);
        return select(a, c2 - 1.0f, c2 - 1.0f > e);
    }
    case 22: return e * e / (1.0f - c + 0.001f);
    case 23: return c * c / (fmax(0.0f, 1.0f - e) + 0.001f);
    case 24: return fmin(c, e) - fmax(c, e) + 1.0f;
    case 25: return e / (c + 0.001f);
    case 26: return sqrt(c * c * c + e * e * e);
    case 27: return sqrt((e * e + c * c) * 0.5f);
    case 28: return e - (qe - c) * 0.5f;
    case 29: return e + (qe - c) * 0.5f;
    case 30: {
        const float q = (e.x + e.y + e.z) * 0.33333f;
        return q < 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
    }
    case 31: return (1.0f - e) * e + c;
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT
    case 32: return MP_mix3(c, e, 1.0f - q0);
    case 33: return MP_mix3(c, e, 1.0f - fabs(0.5f - q0) * 2.0f);
    case 34: return MP_mix3(c, e, q0);
    case 35: {
        const float r = (fabs(q0 - c.x) + fabs(q0 - c.y) + fabs(q0 - c.z)) * 0.333f;
        const float v = 1.0f - r;
        return MP_mix3(c, e, v * v * v * v);
    }
    case 36: {
        const float r = (fabs(q0 - c.x) + fabs(q0 - c.y) + fabs(q0 - c.z)) * 0.333f;
        return MP_mix3(c, e, sqrt(sqrt(r)));
    }
    case 37: return (float3)(e.x, c.y, c.z);
    case 38: return (float3)(c.x, e.y, c.z);
    case 39: return (float3)(c.x, c.y, e.z);
    case 40: return (float3)(c.x, e.y, e.z);
    case 41: return (float3)(e.x, c.y, e.z);
    case 42: return (float3)(e.x, e.y, c.z);
#endif
#ifdef FEATURE_FILTERLIST_LAYEREFFECT_EXT2
    case 43: return MP_mix3(c, e, (1.0f - q0) * (1.0f - q0));
    case 44: return MP_mix3(c, e, q0 * q0);
    case 45: return fmin(1.0f, c + e);
    case 46: return fmin(1.0f, (1.0f - q0) * e + c);
    case 47: return fmin(1.0f, fabs(e - c) + e);
#endif
    default: return e;
    }
}

// Layer method, then the layer opacity (when below 1), clamped.
float3 MP_calcLayerMethodOpacity(float3 c, float3 e, int method, float opacity)
{
    if (method > 0) e = MP_calcLayerMethod(c, e, method);
    if (opacity < 1.0f) e = MP_mix3(c, e, opacity);
    return clamp(e, 0.0f, 1.0f);
}

// ---------------------------------------------------------- geometry masks

#ifdef FEATURE_FILTERLIST_GEOMETRY
#define MP_GEOMETRY_ONE 268435456

// Horizontal or vertical term of a set in the host's fixed point (1.0 = 2^28).
int MP_geometrySpan(float d, float shape)
{
    const float term = d <= 1.0f ? pow(d, shape) : 2.0f;
    return (int)(term * 268435456.0f);
}

// Opacity 0..1 of pixel (x, y) of the whole image from the operator's geometry
// row (32 sets of 8 values as the user interface fills them). The host
// prepares the row into fixed-point spans and 16384-entry fall-off tables;
// the same quantisation is done here so that both give one picture.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   __global const struct Params* params)
{
    float add = -1.0f;
    float sub = -1.0f;
    int addCount = 0;
    const float fw = (float)width;
    const float fh = (float)height;
    const int sets = min(params->geometry_needed, MP_MAX_GEOMETRY_SETS);
    for (int s = 0; s < sets; ++s) {
        __global const float* g = &params->p[row][8 * s];
        const float direction = trunc(g[0]);
        if (direction == 1.0f) ++addCount;
        else if (direction != 2.0f) continue;
        const float scaleX = 1.0f / ((g[1] * 0.999f + 0.001f) * fw);
        const float scaleY = 1.0f / ((g[2] * 0.999f + 0.001f) * fh);
        const float hardness = (1.0f - g[3]) * 1.999f + 0.001f;
        const float sh = g[4] * 0.999f + 0.001f;
        const float shape = sh < 0.5f ? 2.0f * sh + 1.0f : ((sh - 0.5f) * 8.0f) * ((sh - 0.5f) * 8.0f) + 2.0f;
        const float cx = g[6] * fw;
        const float cy = g[7] * fh;
        const int sy = MP_geometrySpan(fabs((float)y - cy) * scaleY, shape);
        if (sy >= MP_GEOMETRY_ONE) continue;
        float dx;
        if (params->panoramamode)
            // The picture is a 360-degree strip: the nearest copy of the centre counts.
            dx = fmin(fmin(fabs((float)(x - width) - cx), fabs((float)x - cx)), fabs((float)(x + width) - cx)) *
                 scaleX;
        else
            dx = fabs((float)x - cx) * scaleX;
        const int sx = MP_geometrySpan(dx, shape);
        if (sx > MP_GEOMETRY_ONE - 1) continue;
        const int t = sx + sy;
        if (t > MP_GEOMETRY_ONE - 1) continue;
        const float falloffExponent = 1.0f / (shape * 0.08f + 0.92f);
        const float base = 1.0f - pow((float)(t >> 14) / 16383.0f, falloffExponent);
        const float v = pow(base, hardness) * g[5];
        if (direction == 1.0f) add = fmax(add, v);
        else sub = fmax(sub, v);
    }
    if (add < 0.0f) add = addCount < 1 ? 1.0f : 0.0f;
    if (sub >= 0.0f) add = add - sub;
    if (add < 0.0025f) return 0.0f;
    if (add > 1.0f) return 1.0f;
    return add;
}
#endif

float3 MP_calcGeometryMethodBlend(float3 c, float3 e, float opacity)
{
    return MP_mix3(c, e, opacity);
}

// ---------------------------------------------------------------- kernels
//
// The operator kernels follow, each in its CL_DISABLE_Pixel<operator> block.
// A kernel is added here together with its CPU twin.

// ------------------------------------------------ luminance non-local means
//
// DeNoiseLumHD and HDLumSharpen: patch similarity on the luminance alone, the
// candidate's whole colour averaged with that one weight, mixed with the
// pixel by the gradation spline (row 2) at its luminance. They compute what
// their host twins compute, step for step and in the same order of float
// operations; the host's weight table is evaluated per candidate at the same
// truncated index. Rows: 0 strength, 1 quality, 2 spline, 3 layer method and
// opacity, 4 geometry.

#if !defined(CL_DISABLE_PixelDeNoiseLumHD) || !defined(CL_DISABLE_PixelHDLumSharpen)

// A 16-bit sample times this is the sample as 0..1 (the float nearest 1/65535).
#define MP_NLM_UNIT 1.5259022e-5f
#define MP_NLM_LUM_FILTER_CONSTANT 0.09f
#define MP_NLM_LUM_SHARPEN_BOOST 0.2f
#define MP_NLM_MAX_CELLS 21
// A work-group shares the luminance of its rows' neighbourhood: blocks of up
// to 256 columns with L + K <= 12 on either side, 2 (L + K) + 1 rows.
#define MP_NLM_TILE_COLUMNS 256
#define MP_NLM_MAX_REACH 12
#define MP_NLM_TILE_SIZE ((MP_NLM_TILE_COLUMNS + 2 * MP_NLM_MAX_REACH) * (2 * MP_NLM_MAX_REACH + 1))

// Colour of pixel (x, buffer row) as the host's work image holds it.
float3 MP_nlmColor(__global const ushort* source, int x, int row, uint sizex)
{
    const size_t i = ((size_t)row * sizex + (size_t)x) * 3;
    return (float3)((float)source[i] * MP_NLM_UNIT, (float)source[i + 1] * MP_NLM_UNIT,
                    (float)source[i + 2] * MP_NLM_UNIT);
}

float MP_nlmLuminance(float3 c, float lumr, float lumg, float lumb)
{
    return c.y * lumg + c.x * lumr + c.z * lumb;
}

float MP_nlmLum(__global const ushort* source, int x, int row, uint sizex, float lumr, float lumg, float lumb)
{
    return MP_nlmLuminance(MP_nlmColor(source, x, row, sizex), lumr, lumg, lumb);
}

// Radius 3 leaves out the four axis cells at distance 3, clipped or not.
bool MP_nlmInPatch(int K, int dx, int dy)
{
    const int adx = abs(dx);
    const int ady = abs(dy);
    if (adx + ady > K) return false;
    if (K == 3 && ((adx == 3 && dy == 0) || (ady == 3 && dx == 0))) return false;
    return true;
}

// Patch weight exp(-(dx^2 + dy^2) / a^2) with a = 1.
float MP_nlmPatchWeight(int dx, int dy)
{
    return exp(-(float)(dx * dx + dy * dy));
}

// Entry of the host's similarity table for a scaled patch distance: the
// index truncated and kept inside the table (NaN selects the last entry).
float MP_nlmWeight(float d, float inv)
{
    int i;
    if (!(d < 65535.0f)) i = 65535;
    else if (d < 0.0f) i = 0;
    else i = (int)d;
    const float fi = (float)i;
    return exp(-(((fi * MP_NLM_UNIT) * fi) * MP_NLM_UNIT) * inv);
}

// Entry of the host's gradation table at a luminance.
float MP_nlmGradation(float lum, __global const struct Params* params)
{
    const float v = lum * 65535.0f;
    int i = 65535;
    if (v > -2147483520.0f && v < 2147483520.0f) i = (int)v & 0xFFFF;
    return MP_cubicSplineFromCoefficients((float)i * (1.0f / 65535.0f), params);
}

ushort MP_nlmSample(float c)
{
    const float v = c * 65535.0f;
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return (ushort)(int)v;
}

void MP_nlmWrite(__global ushort* dest, int x, int row, uint sizex, float3 c)
{
    const size_t i = ((size_t)row * sizex + (size_t)x) * 3;
    dest[i] = MP_nlmSample(c.x);
    dest[i + 1] = MP_nlmSample(c.y);
    dest[i + 2] = MP_nlmSample(c.z);
}

// What the sliders give, the same for every pixel.
struct MP_NLMLumSetup {
    float inv;       // 1 / h^2
    int K;           // patch radius
    int L;           // search radius
    int layertype;
    float layeropa;
    int mixed;       // layer method, opacity or geometry to apply
    int sharpen;
};

struct MP_NLMLumSetup MP_nlmLumSetup(__global const struct Params* params, int sharpen)
{
    struct MP_NLMLumSetup s;
    // Filter width as the host: 0.09 x strength^2 at full preview scale.
    const float strength = params->p[0][0];
    const float scale = params->previewscalingfactor;
    const float noisefaktor = strength * strength * scale;
    const float h = 1e-6f + MP_NLM_LUM_FILTER_CONSTANT * noisefaktor * (1.0f - sqrt(1.0f - scale));
    s.inv = 1.0f / (h * h);
    // Radii from the HD quality table: K 1, 1, 2, ..., 2; L = q + 1.
    const float qv = params->p[1][0] * 9.0f + 0.1f;
    int q = 0;
    if (qv != qv) q = 0;
    else if (qv <= 0.0f) q = 0;
    else if (qv >= 9.0f) q = 9;
    else q = clamp((int)qv, 0, 9);
    s.K = q < 2 ? 1 : 2;
    s.L = q + 1;
    const float method = params->p[3][0];
    s.layertype = fabs(method) < 1e9f ? (int)method : 0;
    s.layeropa = params->p[3][1] * 0.01f;
    s.mixed = params->geometry_needed != 0 || s.layertype > 0 || s.layeropa < 1.0f;
    s.sharpen = sharpen;
    return s;
}

// One pixel (x, buffer row by) of the luminance pass. `lum` holds the
// luminance around it: entry centre + dy x stride + dx is the pixel at
// (x + dx, y + dy) for |dx|, |dy| <= L + K inside the picture.
void MP_nlmLumPixel(int x, int by, uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                    __global const struct Params* params, const struct MP_NLMLumSetup* s,
                    __local const float* lum, int stride, int centre)
{
    const int width = params->width;
    const int height = params->height;
    const int y = params->y_offset + by;
    const int lastRow = (int)sizey - 1;
    const int K = s->K;
    const int L = s->L;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const float3 c0 = MP_nlmColor(source, x, by, sizex);

    float op = 1.0f;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (s->mixed && params->geometry_needed != 0) {
        op = MP_calcGeometryMethodOpacity(x, y, width, height, 4, params);
        if (op <= 0.0f) {
            MP_nlmWrite(dest, x, by, sizex, c0);
            return;
        }
    }
#endif

    // The patch of this pixel, clipped at the picture's border; cells in the
    // host's order (rows from the top, each from the left).
    const bool interior = x - L - K >= 0 && x + L + K < width && y - L - K >= 0 && y + L + K < height;
    const int kxs = max(0, x - K) - x;
    const int kxe = min(width - 1, x + K) - x;
    const int kys = max(0, y - K) - y;
    const int kye = min(height - 1, y + K) - y;
    int cellOff[MP_NLM_MAX_CELLS];
    float cellW[MP_NLM_MAX_CELLS];
    float cellLum[MP_NLM_MAX_CELLS];
    int cells = 0;
    float S = 0.0f;
    for (int dy = kys; dy <= kye; ++dy) {
        const int kline = K - abs(dy);
        for (int dx = max(kxs, -kline); dx <= min(kxe, kline); ++dx) {
            if (!MP_nlmInPatch(K, dx, dy)) continue;
            cellOff[cells] = dy * stride + dx;
            cellW[cells] = MP_nlmPatchWeight(dx, dy);
            S += cellW[cells];
            cellLum[cells] = lum[centre + cellOff[cells]];
            ++cells;
        }
    }
    float norm;
    if (interior) {
        // The host's normaliser of the full patch, summed in its order.
        const float w00 = MP_nlmPatchWeight(0, 0);
        const float w10 = MP_nlmPatchWeight(1, 0);
        const float w11 = MP_nlmPatchWeight(1, 1);
        const float w20 = MP_nlmPatchWeight(2, 0);
        const float w21 = MP_nlmPatchWeight(2, 1);
        float S0 = w00 + 4.0f * w10;
        if (K == 2) S0 = w00 + 4.0f * w10 + 4.0f * w11 + 4.0f * w20;
        if (K == 3) S0 = w00 + 4.0f * w10 + 4.0f * w11 + 8.0f * w21 + 4.0f * w20;
        norm = 65535.0f / S0;
    } else {
        norm = 65535.0f / S;
    }

    // Search window: the diamond, shrunk so that every candidate's clipped
    // patch lies inside the picture; the pixel itself is always a candidate.
    const int lys = interior ? -L : max(0, y + kys - L) - (y + kys);
    const int lye = interior ? L : min(height - 1, y + kye + L) - (y + kye);
    float wsum = 0.0f;
    float3 sum = (float3)(0.0f);
    for (int ly = lys; ly <= lye; ++ly) {
        const int line = L - abs(ly);
        const int lxs = interior ? -line : max(0, x + kxs - line) - (x + kxs);
        const int lxe = interior ? line : min(width - 1, x + kxe + line) - (x + kxe);
        const int row = clamp(by + ly, 0, lastRow);
        for (int lx = lxs; lx <= lxe; ++lx) {
            const int base = centre + ly * stride + lx;
            float D = 0.0f;
            for (int c = 0; c < cells; ++c) {
                const float d = lum[base + cellOff[c]] - cellLum[c];
                D += cellW[c] * (d * d);
            }
            const float wt = MP_nlmWeight(norm * D, s->inv);
            const float3 Q = MP_nlmColor(source, x + lx, row, sizex);
            wsum += wt;
            sum.x += wt * Q.x;
            sum.y += wt * Q.y;
            sum.z += wt * Q.z;
        }
    }

    const float v = MP_nlmGradation(MP_nlmLuminance(c0, lumr, lumg, lumb), params);
    float3 c;
    if (s->sharpen) {
        // Effect c0 + 1.2 x (c0 - nlm), as the host twin computes it.
        const float i = 1.0f / wsum;
        float3 e;
        e.x = (c0.x + c0.x) - i * sum.x;
        e.y = (c0.y + c0.y) - i * sum.y;
        e.z = (c0.z + c0.z) - i * sum.z;
        e.x = e.x + (e.x - c0.x) * MP_NLM_LUM_SHARPEN_BOOST;
        e.y = e.y + (e.y - c0.y) * MP_NLM_LUM_SHARPEN_BOOST;
        e.z = e.z + (e.z - c0.z) * MP_NLM_LUM_SHARPEN_BOOST;
        c.x = e.x * v + (1.0f - v) * c0.x;
        c.y = e.y * v + (1.0f - v) * c0.y;
        c.z = e.z * v + (1.0f - v) * c0.z;
        if (!s->mixed) c = clamp(c, 0.0f, 1.0f);
    } else {
        const float vw = v / wsum;
        c.x = (1.0f - v) * c0.x + vw * sum.x;
        c.y = (1.0f - v) * c0.y + vw * sum.y;
        c.z = (1.0f - v) * c0.z + vw * sum.z;
    }
    if (s->mixed) {
        c = MP_calcLayerMethodOpacity(c0, c, s->layertype, s->layeropa);
        if (op > 0.0f) c = MP_calcGeometryMethodBlend(c0, c, op);
    }
    MP_nlmWrite(dest, x, by, sizex, c);
}

// The luminance pass over one work-group. For each of its rows and each block
// of up to 256 of its columns, the group first fills `tile` with the
// luminance the block's pixels read, then every pixel of the block is done.
// Rows are those of the whole picture, clipped at its border; the stripe's
// margin rows hold them (a read beyond the bound buffer is kept inside it).
void MP_nlmLumGroup(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                    __global const struct Params* params, __local float* tile, int sharpen)
{
    const struct MP_NLMLumSetup s = MP_nlmLumSetup(params, sharpen);
    const int R = s.L + s.K;
    const int width = params->width;
    const int height = params->height;
    const int yoff = params->y_offset;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const int lastRow = (int)sizey - 1;
    const int localX = get_local_size(0);
    const int localY = get_local_size(1);
    const int gx0 = get_global_id(0) - get_local_id(0);
    const int gy0 = get_global_id(1) - get_local_id(1);
    const int item = get_local_id(1) * localX + get_local_id(0);
    const int items = localX * localY;
    const int tileRows = 2 * R + 1;
    for (int r = 0; r < localY; ++r) {
        const int by = gy0 + r;
        for (int block = 0; block < localX; block += MP_NLM_TILE_COLUMNS) {
            const int bx0 = gx0 + block;
            const int tw = min(MP_NLM_TILE_COLUMNS, localX - block) + 2 * R;
            // The previous block has finished reading the tile.
            barrier(CLK_LOCAL_MEM_FENCE);
            for (int i = item; i < tw * tileRows; i += items) {
                const int ty = i / tw;
                const int tx = i - ty * tw;
                const int ix = bx0 - R + tx;
                const int iy = yoff + by - R + ty;
                float v = 0.0f;
                if (ix >= 0 && ix < width && ix < (int)sizex && iy >= 0 && iy < height)
                    v = MP_nlmLum(source, ix, clamp(by - R + ty, 0, lastRow), sizex, lumr, lumg, lumb);
                tile[i] = v;
            }
            barrier(CLK_LOCAL_MEM_FENCE);
            const int col = (int)get_local_id(0) - block;
            const int x = gx0 + (int)get_local_id(0);
            if ((int)get_local_id(1) == r && col >= 0 && col < MP_NLM_TILE_COLUMNS && x < (int)sizex &&
                by < (int)sizey)
                MP_nlmLumPixel(x, by, sizex, sizey, source, dest, params, &s, tile, tw, R * tw + R + col);
        }
    }
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global ushort* source,
                                       __global ushort* dest, __global struct Params* params)
{
    __local float tile[MP_NLM_TILE_SIZE];
    MP_nlmLumGroup(sizex, sizey, source, dest, params, tile, 0);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global ushort* source,
                                       __global ushort* dest, __global struct Params* params)
{
    __local float tile[MP_NLM_TILE_SIZE];
    MP_nlmLumGroup(sizex, sizey, source, dest, params, tile, 1);
}
#endif

// HDR merge weight of the average method: one map value per pixel (a Grey16
// plane of sizex x sizey values, not RGB48), the same on every pixel.
__kernel void MP_calcPixelHDRaverage(const uint sizex, const uint sizey, __global ushort* source,
                                     __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const float p = params->p[2][0];
    const float v = p > 0.0f ? (p < 1.0f ? p : 1.0f) : 0.0f;  // NaN counts as 0, as on the host
    dest[(size_t)y * sizex + (size_t)x] = (ushort)(v * 65534.0f + 1.0f);
}

// ------------------------------------------------- exposures and bw points
// Twins of the host kernels: the same values within two 16-bit steps. pow,
// not native powers, so a device does not change the picture.

ushort MP_toSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return (ushort)(int)(v * 65535.0f);
}

__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey, __global ushort* source,
                                                 __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const float s = params->p[0][0];
    const int brighten = s > 0.5f;
    const float e = brighten ? (s - 0.5f) * 2.0f : (0.5f - s) * 2.0f;
    const float g = brighten ? 1.0f / (2.0f * e + 1.0f) : 2.0f * e + 1.0f;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const float r = (float)source[i] * (1.0f / 65535.0f);
    const float gr = (float)source[i + 1] * (1.0f / 65535.0f);
    const float b = (float)source[i + 2] * (1.0f / 65535.0f);
    const float l = gr * params->lumg + r * params->lumr + b * params->lumb + 0.001f;
    // The power at the host table's truncated index.
    const int j = clamp((int)(l * 65535.0f), 0, 65535);
    const float t = pow((float)j * (1.0f / 65535.0f), g - 1.0f);
    const float off = brighten ? e * 0.5f : -e * 0.125f;
    dest[i] = MP_toSample(t * r + off);
    dest[i + 1] = MP_toSample(t * gr + off);
    dest[i + 2] = MP_toSample(t * b + off);
}

__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global ushort* source,
                                          __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const float a = 1.0f / pow(1.5f - params->p[0][0], 1.3f);
    const float b = pow(1.5f - params->p[1][0], 1.3f);
    const float e = b * a;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    for (int c = 0; c < 3; ++c) dest[i + c] = MP_toSample(pow((float)source[i + c] * (1.0f / 65535.0f), e));
}

__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global ushort* source,
                                  __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const float lo = params->lummin;
    const float d = params->lummax - lo;
    // A flat or inverted range leaves the picture as it is, as on the host.
    if (!(d > 0.0f)) {
        for (int c = 0; c < 3; ++c) dest[i + c] = source[i + c];
        return;
    }
    const float k = 1.0f / d;
    for (int c = 0; c < 3; ++c)
        dest[i + c] = MP_toSample(clamp(((float)source[i + c] * (1.0f / 65535.0f) - lo) * k, 0.0f, 1.0f));
}

// ------------------------------------------------- colour space conversion
// The host's fixed-point result exactly: matrices x 1024 truncated, sums in
// 64 bits, arithmetic shifts by 8 and 12, clamped to 0..65535.
#ifndef CL_DISABLE_PixelColorSpaceConversion
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global ushort* source,
                                               __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    long m1[9], m2[9];
    for (int k = 0; k < 9; ++k) {
        m1[k] = (long)(int)(params->p[3][k] * 1024.0f);
        m2[k] = (long)(int)(params->p[4][k] * 1024.0f);
    }
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const long r = source[i], g = source[i + 1], b = source[i + 2];
    const long X = (r * m1[0] + g * m1[1] + b * m1[2]) >> 8;
    const long Y = (r * m1[3] + g * m1[4] + b * m1[5]) >> 8;
    const long Z = (r * m1[6] + g * m1[7] + b * m1[8]) >> 8;
    dest[i] = (ushort)clamp((X * m2[0] + Y * m2[1] + Z * m2[2]) >> 12, (long)0, (long)65535);
    dest[i + 1] = (ushort)clamp((X * m2[3] + Y * m2[4] + Z * m2[5]) >> 12, (long)0, (long)65535);
    dest[i + 2] = (ushort)clamp((X * m2[6] + Y * m2[7] + Z * m2[8]) >> 12, (long)0, (long)65535);
}
#endif

// ------------------------------------------------ edge-aware disc kernels
// ChromaticAberration, ColorClouds and DeNoiseBanding compute what their
// host twins compute: the 14-bit luminance, the radial weights through the
// same truncated index, the same range weights and curves, the same disc
// (rows from the top on the loop-step grid, or from the first row in
// panorama mode). A device gives the host's picture within two levels.

#define MP_EA_UNIT 1.5259022e-05f
#define MP_EA_MAXRADIUS 500

struct MP_EADisc {
    int width;
    int height;
    int yoff;
    int sizey;
    int r;
    int step;
    int pano;
    int wr, wg, wb;
};

struct MP_EADisc MP_eaDisc(__global const struct Params* params, uint sizey, int r, int step)
{
    struct MP_EADisc d;
    d.width = params->width;
    d.height = params->height;
    d.yoff = params->y_offset;
    d.sizey = (int)sizey;
    d.r = r;
    d.step = max(1, step);
    d.pano = params->panoramamode != 0;
    d.wr = (int)(params->lumr * 16384.0f);
    d.wg = (int)(params->lumg * 16384.0f);
    d.wb = (int)(params->lumb * 16384.0f);
    return d;
}

// Radius of a slider product: truncated, 0 for NaN and negatives.
int MP_eaRadiusOf(float product)
{
    if (!(product > 0.0f)) return 0;
    return product >= 1.0e6f ? 1000000 : (int)product;
}

// Loop step of the host (a multiplier below 1 counts as 1) and the radius
// lowered to it, at least 1, at most the largest multiple of it within 500.
void MP_eaSparse(float product, int loopstep, float multiplier, int* r, int* step)
{
    const int r0 = MP_eaRadiusOf(product);
    int s = loopstep + r0;
    if (multiplier >= 2147483648.0f) s = loopstep;
    else if (multiplier >= 1.0f) s = loopstep + r0 / (int)multiplier;
    s = max(1, s);
    int rr = r0 - r0 % s;
    if (rr > MP_EA_MAXRADIUS) rr = MP_EA_MAXRADIUS - MP_EA_MAXRADIUS % s;
    *r = max(rr, 1);
    *step = s;
}

int MP_eaHalf(__global const struct Params* params, int dy)
{
    return clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_EA_MAXRADIUS);
}

float MP_eaRadial(int dx, int dy, float k)
{
    const float v = (float)(dx * dx + dy * dy) * k;
    const int i = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (int)v);
    return exp(-(float)i / 65535.0f);
}

// Entry of a signed-difference table: d < 0 reads the value of -d - 1.
int MP_eaMirror(int d)
{
    return d >= 0 ? d : -d - 1;
}

__global const ushort* MP_eaSample(__global const ushort* source, const struct MP_EADisc* d, uint sizex, int gx,
                                   int gy)
{
    const int row = clamp(gy - d->yoff, 0, d->sizey - 1);
    return source + ((size_t)row * sizex + (size_t)gx) * 3;
}

int MP_eaLum14(__global const ushort* s, const struct MP_EADisc* d)
{
    const uint v = (uint)s[0] * (uint)d->wr + (uint)s[1] * (uint)d->wg + (uint)s[2] * (uint)d->wb;
    return (int)min(v >> 14, (uint)65535);
}

// Rows dy0..dy1 of pixel row gy.
void MP_eaRows(const struct MP_EADisc* d, int gy, int* dy0, int* dy1)
{
    *dy1 = min(d->r, d->height - 1 - gy);
    int v = -d->r;
    if (gy - d->r < 0) v = d->pano ? -gy : -d->r + ((d->r - gy + d->step - 1) / d->step) * d->step;
    *dy0 = v;
}

// Columns dx0..dx1 of a row of half-width n (panorama: all of them, wrapped).
void MP_eaColumns(const struct MP_EADisc* d, int x, int n, int* dx0, int* dx1)
{
    if (d->pano) {
        *dx0 = -n;
        *dx1 = n;
        return;
    }
    int v = -n;
    if (x - n < 0) v = -n + ((n - x + d->step - 1) / d->step) * d->step;
    *dx0 = v;
    *dx1 = min(n, d->width - 1 - x);
}

int MP_eaColumn(const struct MP_EADisc* d, int c)
{
    if (c < 0 || c >= d->width) c = (c % d->width + d->width) % d->width;
    return c;
}

ushort MP_eaStore16(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return (ushort)(int)v;
}

float MP_eaGradation(int L, __global const struct Params* params)
{
    return MP_cubicSplineFromCoefficients((float)L * (1.0f / 65535.0f), params);
}

// Geometry opacity of the pixel (1 without sets).
float MP_eaOpacity(int x, int gy, int row, __global const struct Params* params)
{
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed != 0)
        return MP_calcGeometryMethodOpacity(x, gy, params->width, params->height, row, params);
#endif
    return 1.0f;
}

void MP_eaFinish(__global ushort* dest, int x, int y, uint sizex, float3 o, float3 e, int method, float opacity,
                 float g)
{
    float3 out = MP_calcLayerMethodOpacity(o, e, method, opacity);
    if (g < 1.0f) out = MP_calcGeometryMethodBlend(o, out, g);
    MP_writePixel(dest, x, y, sizex, out);
}

#ifndef CL_DISABLE_PixelChromaticAberration
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global ushort* source,
                                              __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const int k = clamp(MP_eaRadiusOf(params->p[0][0] * 30.0f * params->previewscalingfactor *
                                      params->unit_kernel_multiplier),
                        1, MP_EA_MAXRADIUS);
    const struct MP_EADisc d = MP_eaDisc(params, sizey, k, 1);
    const int gy = d.yoff + y;
    const float power = params->p[1][0] * 20.0f;
    const int method = (int)params->p[2][0];
    const float opacity = params->p[2][1] * 0.01f;
    const int full = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
    const float scale = 65535.0f / ((float)k * (float)k);
    __global const ushort* s = source + ((size_t)y * sizex + (size_t)x) * 3;
    const float3 o = (float3)((float)s[0], (float)s[1], (float)s[2]) * MP_EA_UNIT;
    float g = 1.0f;
    int c0[3] = {s[0], s[1], s[2]};
    if (full) {
        g = MP_eaOpacity(x, gy, 3, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, o);
            return;
        }
        c0[0] = (int)(o.x * 65535.0f);
        c0[1] = (int)(o.y * 65535.0f);
        c0[2] = (int)(o.z * 65535.0f);
    }
    const int L0 = MP_eaLum14(s, &d);
    float W = 0.0f, D = 0.0f;
    int dy0, dy1;
    MP_eaRows(&d, gy, &dy0, &dy1);
    for (int dy = dy0; dy <= dy1; ++dy) {
        const int n = MP_eaHalf(params, dy);
        int dx0, dx1;
        MP_eaColumns(&d, x, n, &dx0, &dx1);
        for (int dx = dx0; dx <= dx1; ++dx) {
            __global const ushort* c = MP_eaSample(source, &d, sizex, MP_eaColumn(&d, x + dx), gy + dy);
            const int dl = MP_eaMirror(MP_eaLum14(c, &d) - L0);
            const float w = MP_eaRadial(dx, dy, scale) * (1.0f / ((float)dl * MP_EA_UNIT + 0.05f));
            W += w;
            D += w * (float)(abs(c0[0] - (int)c[0]) + abs(c0[1] - (int)c[1]) + abs(c0[2] - (int)c[2]));
        }
    }
    if (!(W > 0.0f)) {
        MP_copyPixel(source, dest, x, y, sizex);
        return;
    }
    const float q = clamp((D * 5.085832e-06f / W - 0.02f) * power, 0.0f, 1.0f);
    if (full) {
        const float Ln = (float)L0 * MP_EA_UNIT;
        MP_eaFinish(dest, x, y, sizex, o, o * (1.0f - q) + q * Ln, method, opacity, g);
    } else {
        const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
        for (int c = 0; c < 3; ++c) dest[i + c] = MP_eaStore16((float)s[c] * (1.0f - q) + (float)L0 * q);
    }
}
#endif

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global ushort* source,
                                      __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    int r, step;
    MP_eaSparse(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier,
                params->loopstep, params->cpu_loopstep_mulitplier, &r, &step);
    const struct MP_EADisc d = MP_eaDisc(params, sizey, r, step);
    const int gy = d.yoff + y;
    const float k = params->p[1][0];
    const float ex = 0.05f + 1.95f * k;
    const int method = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int full = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
    const float scale = 65535.0f / (2.0f * (float)r * (float)r);
    __global const ushort* s = source + ((size_t)y * sizex + (size_t)x) * 3;
    const float3 on = (float3)((float)s[0], (float)s[1], (float)s[2]) * MP_EA_UNIT;
    float g = 1.0f;
    if (full) {
        g = MP_eaOpacity(x, gy, 4, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, on);
            return;
        }
    }
    const int L0 = MP_eaLum14(s, &d);
    float sumW = 0.0f, sumA = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    int dy0, dy1;
    MP_eaRows(&d, gy, &dy0, &dy1);
    for (int dy = dy0; dy <= dy1; dy += step) {
        const int n = MP_eaHalf(params, dy);
        int dx0, dx1;
        MP_eaColumns(&d, x, n, &dx0, &dx1);
        for (int dx = dx0; dx <= dx1; dx += step) {
            __global const ushort* c = MP_eaSample(source, &d, sizex, MP_eaColumn(&d, x + dx), gy + dy);
            const int dl = abs(L0 - MP_eaLum14(c, &d));
            const float w = (1.0f / ((float)dl * MP_EA_UNIT + 0.010000001f)) * MP_eaRadial(dx, dy, scale);
            sumA += w * (float)dl;
            sumW += w;
            sr += w * (float)c[0];
            sg += w * (float)c[1];
            sb += w * (float)c[2];
        }
    }
    if (!(sumW > 0.0f)) {
        MP_copyPixel(source, dest, x, y, sizex);
        return;
    }
    const float S = MP_eaGradation(L0, params);
    const float q = 1.0f / sumW;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    if (full) {
        const float det = fmin(sumA * q * MP_EA_UNIT * 32.0f * 65535.0f, 65535.0f);
        const float v = pow((float)(int)det * MP_EA_UNIT, ex);
        const float Dt = v * v;
        float3 e = on * Dt + (float3)(sr, sg, sb) * q * MP_EA_UNIT * (1.0f - Dt);
        const float lumE = e.y * lg + e.x * lr + e.z * lb + 0.001f;
        e = fmin(e * ((float)L0 * MP_EA_UNIT) / lumE, 1.0f);
        MP_eaFinish(dest, x, y, sizex, on, S * e + (1.0f - S) * on, method, opacity, g);
    } else {
        const float det = fmin(sumA * q * 32.0f, 65535.0f);
        const float v = pow((float)(int)det * MP_EA_UNIT, ex);
        const float Dt = v * v;
        const float er = (float)s[0] * Dt + sr * q * (1.0f - Dt);
        const float eg = (float)s[1] * Dt + sg * q * (1.0f - Dt);
        const float eb = (float)s[2] * Dt + sb * q * (1.0f - Dt);
        const float lumE = eg * lg + er * lr + eb * lb + 0.001f;
        const float f = (float)L0 / lumE * S;
        const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
        dest[i] = MP_eaStore16(fmin((1.0f - S) * (float)s[0] + f * er, 65535.0f));
        dest[i + 1] = MP_eaStore16(fmin((1.0f - S) * (float)s[1] + f * eg, 65535.0f));
        dest[i + 2] = MP_eaStore16(fmin((1.0f - S) * (float)s[2] + f * eb, 65535.0f));
    }
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global ushort* source,
                                         __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    int r, step;
    MP_eaSparse(params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier,
                params->loopstep, params->cpu_loopstep_mulitplier, &r, &step);
    const struct MP_EADisc d = MP_eaDisc(params, sizey, r, step);
    const int gy = d.yoff + y;
    const float strength = params->p[1][0];
    const float ex = 0.05f + 1.45f * strength;
    const int method = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int full = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
    const float scale = 65535.0f / ((float)r * 2.0f * (float)r);
    __global const ushort* s = source + ((size_t)y * sizex + (size_t)x) * 3;
    const float3 o = (float3)((float)s[0], (float)s[1], (float)s[2]) * MP_EA_UNIT;
    float g = 1.0f;
    int L0 = MP_eaLum14(s, &d);
    if (full) {
        g = MP_eaOpacity(x, gy, 4, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, o);
            return;
        }
        const float l = (params->lumr * o.x + params->lumg * o.y + params->lumb * o.z) * 65535.0f;
        L0 = !(l > 0.0f) ? 0 : (l >= 65535.0f ? 65535 : (int)l);
    }
    float W = 0.0f, SD = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    int dy0, dy1;
    MP_eaRows(&d, gy, &dy0, &dy1);
    for (int dy = dy0; dy <= dy1; dy += step) {
        const int n = MP_eaHalf(params, dy);
        int dx0, dx1;
        MP_eaColumns(&d, x, n, &dx0, &dx1);
        for (int dx = dx0; dx <= dx1; dx += step) {
            __global const ushort* c = MP_eaSample(source, &d, sizex, MP_eaColumn(&d, x + dx), gy + dy);
            const int dl = abs(L0 - MP_eaLum14(c, &d));
            const float w = MP_eaRadial(dx, dy, scale) * (1.0f / ((float)dl * MP_EA_UNIT + 0.01f));
            W += w;
            sr += w * (float)c[0];
            sg += w * (float)c[1];
            sb += w * (float)c[2];
            SD += w * (float)dl;
        }
    }
    if (!(W > 0.0f)) {
        MP_copyPixel(source, dest, x, y, sizex);
        return;
    }
    const float D = fmin(SD / W * 32.0f, 65535.0f);
    const float t = pow((float)(int)D * MP_EA_UNIT, ex);
    const float Gv = MP_eaGradation(L0, params);
    const float3 M = (float3)(sr / W, sg / W, sb / W);
    if (full) {
        const float3 e = ((1.0f - t) * M * MP_EA_UNIT + t * o) * Gv + (1.0f - Gv) * o;
        MP_eaFinish(dest, x, y, sizex, o, e, method, opacity, g);
    } else {
        const float keep = 1.0f - Gv + Gv * t;
        const float mix = (1.0f - t) * Gv;
        const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
        dest[i] = MP_eaStore16((float)s[0] * keep + M.x * mix);
        dest[i + 1] = MP_eaStore16((float)s[1] * keep + M.y * mix);
        dest[i + 2] = MP_eaStore16((float)s[2] * keep + M.z * mix);
    }
}
#endif

// ------------------------------------------------------- relief light
// Plastics: every channel lifted to at least the light of the luminance
// relief. The host reads neighbour luminances from a plane and the light
// from a table; here both are computed per cell, the plane's 14-bit value
// and the curve at the table's truncated index, with the host's sums in the
// host's order. Rows: 0 size, 1 light exponent, 2 light position, 3 layer
// method and opacity, 4 geometry.
#ifndef CL_DISABLE_PixelPlastics
float MP_reliefLum(__global const ushort* s, int wr, int wg, int wb)
{
    return (float)(((int)s[0] * wr + (int)s[1] * wg + (int)s[2] * wb) >> 14) * 1.5259022e-5f;
}

__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global ushort* source,
                                   __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const int w = (int)sizex;
    const int h = params->height;
    const int gy = params->y_offset + y;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const float3 c0 = (float3)((float)source[i], (float)source[i + 1], (float)source[i + 2]) * 1.5259022e-5f;
    float g = 1.0f;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, gy, w, h, 4, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, c0);
            return;
        }
    }
#endif
    const float size = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int r = !(size >= 1.0f) ? 1 : (size >= 500.0f ? 500 : (int)size);
    const float e = params->p[1][0] * 2.0f + 0.001f;
    const float lx = params->p[2][0] - 0.5f;
    const float ly = params->p[2][1] - 0.5f;
    const float lz = 0.1f;
    const float len = sqrt(lx * lx + ly * ly + lz * lz);
    const int wr = (int)(params->lumr * 16384.0f);
    const int wg = (int)(params->lumg * 16384.0f);
    const int wb = (int)(params->lumb * 16384.0f);
    const float lc = MP_reliefLum(source + i, wr, wg, wb);
    const float fr = (float)r;
    // Rows are cut at the picture's top and bottom (and the bound stripe).
    const int y1 = max(max(-r, -gy), -y);
    const int y2 = min(min(r, h - 1 - gy), (int)sizey - 1 - y);
    float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
    for (int ky = y1; ky <= y2; ++ky) {
        const int q = clamp((int)params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, 500);
        const float dyw = sign((float)ky) * fr / (float)(abs(ky) + 1);
        __global const ushort* row = source + (size_t)(y + ky) * sizex * 3;
        int x1, x2;
        if (params->panoramamode == 0) {
            x1 = max(-q, -x);
            x2 = min(q, w - 1 - x);
            for (int kx = x1; kx <= x2; ++kx) {
                const float dxw = sign((float)kx) * fr / (float)(abs(kx) + 1);
                const float d = lc - MP_reliefLum(row + (size_t)(x + kx) * 3, wr, wg, wb);
                sx += d * dxw;
                ax += fabs(dxw);
                sy += d * dyw;
            }
        } else {
            x1 = -q;
            x2 = q;
            int col = (x - q) % w;
            if (col < 0) col += w;
            for (int kx = x1; kx <= x2; ++kx) {
                const float dxw = sign((float)kx) * fr / (float)(abs(kx) + 1);
                const float d = lc - MP_reliefLum(row + (size_t)col * 3, wr, wg, wb);
                sx += d * dxw;
                ax += fabs(dxw);
                sy += d * dyw;
                if (++col == w) col = 0;
            }
        }
        ay += (float)(x2 - x1 + 1) * fabs(dyw);
    }
    if (ax > 0.0f) sx = sx * 10.0f / ax;
    if (ay > 0.0f) sy = sy * 10.0f / ay;
    const float cs = (sx * lx + sy * ly + lz) / (sqrt(sx * sx + sy * sy + 1.0f) * len);
    const float t = fabs(cs) * 65535.0f;
    const int k = !(t > 0.0f) ? 0 : (t >= 65535.0f ? 65535 : (int)t);
    const float f = pow((float)k * 1.5259022e-5f, e) * (e * 0.5f + 1.0f);
    const float3 effect = fmax(c0, (float3)(f));
    float3 out = MP_calcLayerMethodOpacity(c0, effect, (int)params->p[3][0], params->p[3][1] * 0.01f);
    if (g < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, g);
    MP_writePixel(dest, x, y, sizex, out);
}
#endif

// ------------------------------------------------------- radial streaks
// Warp: the average along the path toward the centre, a glow term, mixed in
// by the curve of row 3 at the host table's truncated index. Rows: 0 length,
// 1 glow, 2 centre, 3 curve, 4 layer method and opacity, 5 geometry. The
// whole picture is bound (the key is unsplittable).
#ifndef CL_DISABLE_PixelWarp
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global ushort* source,
                               __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const int w = (int)sizex;
    const int h = (int)sizey;
    const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
    const float3 c0 = (float3)((float)source[i], (float)source[i + 1], (float)source[i + 2]) * 1.5259022e-5f;
    float g = 1.0f;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    if (params->geometry_needed != 0) {
        g = MP_calcGeometryMethodOpacity(x, y, w, h, 5, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, c0);
            return;
        }
    }
#endif
    const float L = params->p[0][0] * 500.0f + 1.0f;
    const float glow = params->p[1][0];
    float xc = (float)w * params->p[2][0];
    float yc = (float)h * params->p[2][1];
    if (!(xc < (float)w)) xc = (float)(w - 1);
    if (!(yc < (float)h)) yc = (float)(h - 1);
    xc = xc < 0.0f ? 0.0f : xc;
    yc = yc < 0.0f ? 0.0f : yc;
    const float diag = sqrt((float)w * (float)w + (float)h * (float)h);
    const float len = (float)max(1, (int)(L * 10.0f));
    const float dx = xc - (float)x;
    const float dy = yc - (float)y;
    const float dist = sqrt(dx * dx + dy * dy);
    const int n = max(1, (int)(dist * (len / diag)));
    const float a = len * 0.0003f / (float)n;
    uint s0 = source[i], s1 = source[i + 1], s2 = source[i + 2];
    float px = (float)x, py = (float)y;
    for (int k = 1; k < n; ++k) {
        px += (xc - px) * a;
        py += (yc - py) * a;
        const size_t j = ((size_t)(int)py * sizex + (size_t)(int)px) * 3;
        s0 += source[j];
        s1 += source[j + 1];
        s2 += source[j + 2];
    }
    const float3 ca = (float3)((float)s0 / (float)n, (float)s1 / (float)n, (float)s2 / (float)n) * 1.5259022e-5f;
    const float3 gl = fmin((c0 * c0 + ca * ca) * 0.707f, (float3)(1.0f));
    const float3 cg = ca * (1.0f - glow) + gl * glow;
    const float lum = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
    const float lv = lum * 65535.0f;
    const int idx = (lv > -2.0e9f && lv < 2.0e9f) ? (((int)lv) & 0xFFFF) : 0;
    const float t = MP_cubicSplineFromCoefficients((float)idx * (1.0f / 65535.0f), params);
    const float3 effect = (1.0f - t) * c0 + t * cg;
    float3 out = MP_calcLayerMethodOpacity(c0, effect, (int)params->p[4][0], params->p[4][1] * 0.01f);
    if (g < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, g);
    MP_writePixel(dest, x, y, sizex, out);
}
#endif

// ------------------------------------------------------------- pencil
// The host's drawing: the 16-bit luminance of every sample, the difference
// and stroke powers at the host's integer table indices, the gradation from
// the row-2 spline. A device gives the host's picture within two levels.

#ifndef CL_DISABLE_PixelPencilPaint
ushort MP_pencilLum(__global const ushort* s, const struct MP_EADisc* d)
{
    const uint v = (uint)s[0] * (uint)d->wr + (uint)s[1] * (uint)d->wg + (uint)s[2] * (uint)d->wb;
    return (ushort)(v >> 14);
}

__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global ushort* source,
                                      __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const float power = 1.0f - (params->p[0][0] * 0.16f + 0.74f);
    const float strength = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    const int r = clamp(MP_eaRadiusOf(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier), 2,
                        MP_EA_MAXRADIUS);
    const struct MP_EADisc d = MP_eaDisc(params, sizey, r, 1);
    const int gy = d.yoff + y;
    const int method = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int full = params->geometry_needed != 0 || method > 0 || opacity < 1.0f;
    __global const ushort* s = source + ((size_t)y * sizex + (size_t)x) * 3;
    const float3 c0 = (float3)((float)s[0], (float)s[1], (float)s[2]) * MP_EA_UNIT;
    float g = 1.0f;
    if (full) {
        g = MP_eaOpacity(x, gy, 4, params);
        if (g <= 0.0f) {
            MP_writePixel(dest, x, y, sizex, c0);
            return;
        }
    }
    const int l0 = MP_pencilLum(s, &d);
    const int y1 = max(-r, -gy);
    const int y2 = gy + r >= d.height - 1 ? d.height - 1 - gy : r;
    float sum = 0.0f;
    int n = 0;
    for (int ky = y1; ky <= y2; ++ky) {
        const int lx = MP_eaHalf(params, ky);
        int x1 = -lx, x2 = lx;
        if (!d.pano) {
            x1 = max(-lx, -x);
            x2 = x + lx >= d.width - 1 ? d.width - 1 - x : lx;
        }
        for (int kx = x1; kx <= x2; ++kx) {
            __global const ushort* q = MP_eaSample(source, &d, sizex, MP_eaColumn(&d, x + kx), gy + ky);
            sum += pow((float)abs((int)MP_pencilLum(q, &d) - l0) * MP_EA_UNIT, power + 0.001f);
            ++n;
        }
    }
    float v = (sum / (float)n - 0.4f) * 1.66666f;
    if (v < 0.0f) {
        v = 0.0f;
    } else {
        const float fi = v * 65535.0f;
        const int i = fi >= 65535.0f ? 65535 : (fi > 0.0f ? (int)fi : 0);
        v = pow((float)(i & 0xFFFF) * MP_EA_UNIT, strength);
    }
    const float gr = MP_cubicSplineFromCoefficients((float)l0 * (1.0f / 65535.0f), params);
    if (full) {
        const float e = 1.0f - v;
        MP_eaFinish(dest, x, y, sizex, c0, (float3)(e) * gr + c0 * (1.0f - gr), method, opacity, g);
    } else {
        const float paper = (1.0f - v) * 65535.0f * gr;
        const size_t i = ((size_t)y * sizex + (size_t)x) * 3;
        for (int c = 0; c < 3; ++c) dest[i + c] = MP_eaStore16((float)s[c] * (1.0f - gr) + paper);
    }
}
#endif
