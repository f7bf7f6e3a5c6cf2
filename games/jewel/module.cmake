# Built on the board games' pieces: the game may include games/board.
set(PARVELLO_GAME_ON_BOARD ON)
