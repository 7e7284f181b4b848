#include "examples/cpp/player.h"


Player::Player(quillon::Object owner) : owner_(owner) { live_++; }

Player::~Player() { live_--; }

std::string Player::Greet(const std::string& name) const { return "Hello, " + name + "!"; }

quillon::Vector2 Player::Move(quillon::Vector2 position, quillon::Vector2 delta) const {
  return {position.x + delta.x, position.y + delta.y};
}

int64_t Player::Sum(quillon::Arguments args) {
  sum_calls_++;
  int64_t sum = 0;
  for (size_t i = 0; i < args.size(); i++) sum += args.Get<int64_t>(i);
  return sum;
}

void Player::TakeDamage(int amount) {
  health_ -= amount;
  quillon::EmitSignal(owner_, "hit", amount);
}

// tests/godot finds these three lines by their trailing markers and expects
// the engine console to name this function, this file and each line.
void Player::Report() const {
  // Texts and values are joined as they stand: no blank is added next to a text.
  quillon::Println("Player report: health ", health_, ", speed ", speed);  // console: line
  quillon::Warning("Player health is low: ", health_);                      // console: warning
  quillon::Error("Player lost ", 100 - health_, " points");                // console: error
}
