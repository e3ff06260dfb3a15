// The board that is open in a running game, for whoever wants to read it.
#pragma once

namespace Tidewater {

class BoardSession;
class Driver;

// Null anywhere but on a board.
BoardSession* FindOpenBoard(const Driver& driver);

}  // namespace Tidewater
