/*
 * Plays one frame through a canvas that logs its calls and compares the text with a stored golden
 * file. Textures and render targets are made first, because the draws refer to them by the ids
 * returned. Calls that must be refused are mixed in, so the log also pins down how those are
 * treated.
 */
#include "platform/canvas/recordingcanvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/tempdir.h"

namespace {

// One frame as the frame loop draws it, touching every call once; the log must match the
// golden file line for line.
TEST(RecordingCanvas, LogsEveryCallAsOneLine) {
  platform::RecordingCanvas rec;
  const std::vector<std::uint8_t> tile(64 * 32 * 4, 0x80);
  const platform::TextureId tex = rec.CreateTexture(64, 32, tile);
  // 64 x 32 pixels of 4 bytes need 8192 bytes; with 16 the call is refused and returns texture 0.
  EXPECT_EQ(rec.CreateTexture(64, 32, std::span(tile).first(16)), 0u);
  const int noise = rec.MakeRenderTarget(256, 256);
  const int scene = rec.MakeRenderTarget(1024, 512);
  // Targets are numbered from 0, so scene is 1; a side of 0 yields -1 instead of a number.
  EXPECT_EQ(rec.MakeRenderTarget(0, 512), -1);
  EXPECT_EQ(scene, 1);

  bool called = false;
  rec.RenderInto(noise, 0, true, [&] { rec.PutPixel(3, 4, 0x00545454, platform::kBlendOpaque); });
  // Target 7 was not made, so its draw function must not run.
  rec.RenderInto(7, 0, true, [&] { called = true; });
  EXPECT_FALSE(called);
  rec.RenderInto(scene, 0x00FFFFFF, true, [&] {
    rec.SetClipRect(0, 0, 320, 240);
    rec.DrawTextureRect(tex, 0.7f, -4, 64, 32, 0xFFFFFFFF, platform::kBlendAlpha);
    rec.DrawTexture(tex, platform::RectQuad(10, 20, 8, 16), {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF},
                    platform::kBlendOpaque, platform::TexelRect(32, 0, 32, 32, 64, 32));
    rec.FillQuad({{{1, 2}, {5, 2}, {5, 6}, {1, 6}}}, {0x66000000, 0x44000000, 0x99000000, 0x77000000},
                 platform::kBlendAlpha);
    rec.FillRect(0, 0, 320, 240, 0xFF5E5E5E, platform::kBlendMultiply);
    rec.FrameRect(2.5f, 3, 79, 42, 0xFF004456, platform::kBlendAlpha);
    rec.Line(0, 2, 256, 2, 0xFF000000, 0x88000000, platform::kBlendAlpha);
  });
  rec.SetAntialias(false);
  EXPECT_FALSE(rec.Antialias());
  rec.Render(0, true, [&] {
    // The texture of a finished target serves as the source here, which is why scene is rendered
    // before this pass.
    rec.DrawTextureRect(rec.RenderTargetTexture(scene), 0, 0, 1024, 512, 0xFFFFFFFF, platform::kBlendAdd);
  });
  rec.Flip();
  rec.FreeTexture(tex);

  const std::string golden =
      testsupport::ReadFileBytes(testsupport::FixturesDir("platform/canvas") / "recording" / "frame.txt");
  ASSERT_FALSE(golden.empty());
  // The comparison is on the full text, so a change to the order of calls or to how numbers are
  // written needs a matching change in the golden file.
  EXPECT_EQ(rec.Text(), golden);
  rec.ClearLines();
  EXPECT_TRUE(rec.Lines().empty());
}

}  // namespace
