#pragma once

// What must be in place before the application object exists: the allocator's tuning,
// the media back end and its hardware decoders, the high-DPI rounding, shared OpenGL
// contexts (the ride view and the pages share textures) and the style of the
// declarative controls. The program's entry calls this first of all.
namespace velorin::maingui {

inline constexpr char mediaBackendVariable[] = "QT_MEDIA_BACKEND";
inline constexpr char mediaBackend[] = "ffmpeg";
inline constexpr char hardwareDecodingVariable[] = "QT_FFMPEG_DECODING_HW_DEVICE_TYPES";
// The decoders this platform offers: VA-API for Intel and AMD, CUDA for NVIDIA.
inline constexpr char hardwareDecodingTypes[] = "vaapi,cuda";
inline constexpr char controlsStyle[] = "Fusion";

void prepareFramework();

} // namespace velorin::maingui
