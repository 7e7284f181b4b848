package dodge

import (
	"math"
	"math/rand/v2"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Main runs the game: it starts a game when the HUD says so, spawns the
// enemies along the screen's edge, counts the score and ends the game when
// the player is hit.
//
// godot::register
type Main struct {
	godot.Node

	// EnemyScene is the scene of an enemy, instanced for each one.
	EnemyScene *godot.PackedScene `usage:"default"`
	// Seed seeds the random choices of the enemies' places, directions and
	// speeds; 0 seeds them from the clock.
	Seed gdnative.Int `hint:"none"`

	rng           *rand.Rand
	score         int
	player        *Player
	hud           *HUD
	startPosition *godot.Node2D
	spawnPoint    *godot.PathFollow2D
	startTimer    *godot.Timer
	scoreTimer    *godot.Timer
	enemyTimer    *godot.Timer
}

// NewMain makes the game.
//
// godot::constructor(Main)
func NewMain() *Main { return &Main{} }

// VReady finds the game's parts.
func (m *Main) VReady() {
	seed := uint64(m.Seed)
	if seed == 0 {
		seed = rand.Uint64()
	}
	m.rng = rand.New(rand.NewPCG(seed, seed))
	m.player = node[*Player](m, "Player")
	m.hud = node[*HUD](m, "HUD")
	m.startPosition = node[*godot.Node2D](m, "StartPosition")
	m.spawnPoint = node[*godot.PathFollow2D](m, "EnemyPath/SpawnPoint")
	m.startTimer = node[*godot.Timer](m, "StartTimer")
	m.scoreTimer = node[*godot.Timer](m, "ScoreTimer")
	m.enemyTimer = node[*godot.Timer](m, "EnemyTimer")
}

// NewGame clears the screen of enemies and starts a game.
func (m *Main) NewGame() {
	m.score = 0
	m.GetTree().CallEachInGroup("enemies", "queue_free")
	m.player.Start(m.startPosition.GetPosition())
	m.startTimer.Start(-1)
	m.hud.UpdateScore(m.score)
	m.hud.ShowMessage("Get Ready")
}

// GameOver is the player's hit: the game ends.
func (m *Main) GameOver() {
	m.scoreTimer.Stop()
	m.enemyTimer.Stop()
	m.hud.ShowGameOver()
}

// OnStartTimerTimeout starts the enemies and the score.
func (m *Main) OnStartTimerTimeout() {
	m.enemyTimer.Start(-1)
	m.scoreTimer.Start(-1)
}

// OnScoreTimerTimeout scores a second.
func (m *Main) OnScoreTimerTimeout() {
	m.score++
	m.hud.UpdateScore(m.score)
}

// OnEnemyTimerTimeout spawns an enemy at a random point of the edge,
// heading into the screen.
func (m *Main) OnEnemyTimerTimeout() {
	m.spawnPoint.SetUnitOffset(m.rng.Float64())
	enemy, ok := godot.GoInstance[*Enemy](m.EnemyScene.Instance(0))
	if !ok {
		panic("dodge: the enemy scene's root is no Enemy")
	}
	m.AddChild(enemy, false)
	direction := m.spawnPoint.GetRotation() + math.Pi/2 + (m.rng.Float64()-0.5)*math.Pi/2
	speed := float64(enemy.MinSpeed) + m.rng.Float64()*float64(enemy.MaxSpeed-enemy.MinSpeed)
	enemy.Launch(m.spawnPoint.GetPosition(), direction, speed)
}
