// A player for a small 2D game, written as a plain C++ class and registered
// with the engine as the NativeScript class "Player" (register_player.cpp).
#ifndef QUILLON_EXAMPLES_CPP_PLAYER_H_
#define QUILLON_EXAMPLES_CPP_PLAYER_H_

#include <cstdint>
#include <string>

#include <quillon/quillon.hpp>

class Player {
 public:
  // The engine object this player is the script of, for emitting signals.
  explicit Player(quillon::Object owner);
  ~Player();

  int Health() const { return health_; }
  int Add(int a, int b) const { return a + b; }
  double Scale(double value, float factor) const { return value * factor; }
  std::string Greet(const std::string& name) const;
  quillon::Vector2 Move(quillon::Vector2 position, quillon::Vector2 delta) const;
  // Adds up any number of integer arguments.
  int64_t Sum(quillon::Arguments args);
  int64_t SumCalls() const { return sum_calls_; }
  // Takes `amount` off the health and emits "hit" with it.
  void TakeDamage(int amount);
  // Writes a plain line, a warning and an error on the engine console.
  void Report() const;
  // Players alive in the process.
  int64_t LiveInstances() const { return live_; }

  // Pixels per second, 0 to 100 in steps of 0.5 (an exported property).
  float speed = 10;

 private:
  static inline int64_t live_ = 0;
  quillon::Object owner_;
  int health_ = 100;
  int64_t sum_calls_ = 0;
};

#endif  // QUILLON_EXAMPLES_CPP_PLAYER_H_
