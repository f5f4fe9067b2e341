#pragma once
// The record of one town game: the grid its town stands on. Nothing sets `current` yet; a town that
// keeps a game of its own puts it there.
#include <memory>

class Grid;

class Game {
public:
    static inline std::shared_ptr<Game> current;
    std::shared_ptr<Grid> grid;
};
