#pragma once
// The small rules the frame-animation editors share: the bars' hit test, the speed label and
// the test animation's timing, the box size fields, which drops the preview and the frame bar
// take and what they fill, and the texts of the frame and state commands.
#include <optional>
#include <string>
#include <string_view>

#include "editor/editors/frames/frameanimation.h"

namespace quendrel {

struct PoolDrag;

// The cell a press at panel x hits on a bar of `cells` cells `cellWidth` pixels wide (the
// paint box lies 2 pixels inside its panel): (x - 3) div cellWidth + 1, kept within 1..cells.
int BarCell(int x, int cellWidth, int cells);

// 50 / speed pictures per second, written with `separator` and cut to its first 3 characters
// when the second is a comma, else to its first 4 ("2,5", "16.6", "0.5").
std::string PicsPerSecond(int speed, char separator);
// "Speed " + PicsPerSecond + " Pics/Sec" (UI texts 243 and 244).
std::string SpeedLabel(int speed, char separator);
// The test animation's timer interval in ms: round(1000 / (50 / speed)), 20 ms per game step.
int TestInterval(int speed);
// The frame a test animation shows next: counter + 1, or 1 once it has reached the last frame.
int NextTestFrame(int counter, int last);

// A size field as typed: only its digits stay.
std::string DigitsOnly(std::string_view text);
// A size field applied: empty or 0 becomes 100; above `max` becomes `max`; below 10 becomes 10.
int CorrectBoxSide(std::string_view digits, int max);

// Where an image is dropped on the preview.
enum class PreviewTarget { Box, Image1, Image2 };

// What a drop on the preview fills: slot 1 or 2, after the question `question` (UI text 245
// "Exchange first image?" or 246 "Exchange second image?"; 0 asks nothing).
struct PreviewDropPlan {
  int slot = 0;
  int question = 0;
};
// For a two-image frame: onto image 1 fills image 2 (asks to replace image 1 when both are set),
// onto image 2 fills image 1 (asks to replace image 2 when image 1 is set), onto the box fills
// the first free slot (asks to replace image 2 when both are set).
PreviewDropPlan PlanPreviewDrop(const AnimFrame& frame, PreviewTarget target);

// What is dragged onto a frame bar.
enum class BarDrop { OwnFrame, Image, Sound };
// The media pool's images (category 0) and sounds (category 2); only their entries, never a
// folder. Nothing for other drags.
std::optional<BarDrop> MediaDropOf(const PoolDrag& drag);
// The frame bar takes its own frame drag onto a frame that is not filled, an image onto a frame
// with a free image slot, a sound onto a frame without a script (kinds with scripts only).
bool FrameBarAccepts(const FrameAnimation& animation, int state, int frame, BarDrop drop);

// The frame script a sound dropped on a frame gets: "playsound (" + name + ")".
std::string SoundScript(std::string_view sound);

// "Exchange the state <target> with the state <current> ?" (UI texts 247, 248, 249).
std::string StateCopyQuestion(int target, int current);

}  // namespace quendrel
