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
    const float q0 = (c.x + c.y + c.z) * 0.3333f;
    const float qe = (e.x + e.y + e.z) * 0.3333f;
    switch (method) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    case 1: return fmax(c, e);
    case 2: return fmin(c, e);
    case 3: return c * e;
    case 4: return (c + e) * 0.5f;
    case 5: return native_sqrt((e + c) * e * c * 0.5f);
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
        const float3 low = e + (2.0f * c - 1.0f) * (native_sqrt(e) - e);
        const float3 high = e + (2.0f * c - 1.0f) * (e - e * e);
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
        return method == 19 ? v : rint(v);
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
    case 26: return native_sqrt(c * c * c + e * e * e);
    case 27: return native_sqrt((e * e + c * c) * 0.5f);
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
        const float r = (fabs(q0 - c.x) + fabs(q0 - c.y) + fabs(q0 - c.z)) * 0.3333f;
        const float v = 1.0f - r;
        return MP_mix3(c, e, v * v * v * v);
    }
    case 36: {
        const float r = (fabs(q0 - c.x) + fabs(q0 - c.y) + fabs(q0 - c.z)) * 0.3333f;
        return MP_mix3(c, e, native_sqrt(native_sqrt(r)));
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

// Layer method, then the layer opacity (extrapolating above 1), clamped.
float3 MP_calcLayerMethodOpacity(float3 c, float3 e, int method, float opacity)
{
    if (method > 0) e = MP_calcLayerMethod(c, e, method);
    e = MP_mix3(c, e, opacity);
    return clamp(e, 0.0f, 1.0f);
}

// ---------------------------------------------------------- geometry masks

#ifdef FEATURE_FILTERLIST_GEOMETRY
// Opacity 0..1 of pixel (x, y) of the whole image, evaluated directly from the
// operator's geometry row (32 sets of 8 values, see the host's layout).
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row,
                                   __global const struct Params* params)
{
    float add = -1.0f;
    float sub = -1.0f;
    int addCount = 0;
    const int sets = min(params->geometry_needed, MP_MAX_GEOMETRY_SETS);
    for (int s = 0; s < sets; ++s) {
        __global const float* g = &params->p[row][8 * s];
        const int direction = (int)g[0];
        if (direction != 1 && direction != 2) continue;
        if (direction == 1) ++addCount;
        const float fx = 1.0f / ((g[1] * 0.999f + 0.001f) * (float)width);
        const float fy = 1.0f / ((g[2] * 0.999f + 0.001f) * (float)height);
        const float h = (1.0f - g[3]) * 1.999f + 0.001f;
        const float sh = g[4] * 0.999f + 0.001f;
        const float e = sh < 0.5f ? 2.0f * sh + 1.0f : ((sh - 0.5f) * 8.0f) * ((sh - 0.5f) * 8.0f) + 2.0f;
        const float cx = g[6] * (float)width;
        const float cy = g[7] * (float)height;
        float dx = fabs((float)x - cx);
        if (params->panoramamode)
            dx = fmin(fabs((float)x - (float)width - cx), fmin(dx, fabs((float)x + (float)width - cx)));
        dx *= fx;
        const float dy = fabs((float)y - cy) * fy;
        if (!(dx < 1.0f && dy <= 1.0f)) continue;
        const float t = pow(dx, e) + pow(dy, e);
        if (t > 1.0f) continue;
        const float v = pow(1.0f - pow(t, 1.0f / (e * 0.08f + 0.92f)), h) * g[5];
        if (direction == 1) add = fmax(add, v);
        else sub = fmax(sub, v);
    }
    if (add < 0.0f) add = addCount < 1 ? 1.0f : 0.0f;
    if (sub >= 0.0f) add -= sub;
    if (add < 0.0025f) return 0.0f;
    return fmin(add, 1.0f);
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
