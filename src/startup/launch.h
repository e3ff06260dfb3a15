// The way into the game, for the program and for the test driver alike.
#pragma once

namespace Tidewater {

// Throws, with a line fit for the player, when the shipped files are not beside the program.
void CheckAssets();
// Opens the loading scene on the next frame; everything else follows from it.
void LaunchGame();

}  // namespace Tidewater
