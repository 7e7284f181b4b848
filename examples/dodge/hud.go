package dodge

import (
	"strconv"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

const title = "Dodge the\nCreeps!"

// HUD shows the score and the messages, and the button that starts a game:
// it emits start_game when the button is pressed.
//
// godot::register
type HUD struct {
	godot.CanvasLayer

	startGame gdnative.Signal

	score        *godot.Label
	message      *godot.Label
	button       *godot.Button
	messageTimer *godot.Timer
	buttonTimer  *godot.Timer
	over         bool
}

// NewHUD makes the HUD.
//
// godot::constructor(HUD)
func NewHUD() *HUD { return &HUD{startGame: gdnative.Signal{Name: "start_game"}} }

// VReady finds the HUD's parts.
func (h *HUD) VReady() {
	h.score = node[*godot.Label](h, "ScoreLabel")
	h.message = node[*godot.Label](h, "Message")
	h.button = node[*godot.Button](h, "StartButton")
	h.messageTimer = node[*godot.Timer](h, "MessageTimer")
	h.buttonTimer = node[*godot.Timer](h, "ButtonTimer")
}

// ShowMessage shows text for as long as the message timer runs.
func (h *HUD) ShowMessage(text string) {
	h.message.SetText(text)
	h.message.Show()
	h.messageTimer.Start(-1)
}

// ShowGameOver says the game is over, then shows the title and, a second
// later, the start button. The waits are the scene's timers, whose
// timeouts call back (OnMessageTimerTimeout, OnButtonTimerTimeout): a
// goroutine waiting with gdnative.AwaitSignal and AwaitTimer would resume
// when Go's scheduler runs it and change the nodes through RunOnMain a
// frame or more later, so the sequence would no longer fall on the same
// frames on every machine for one seed.
func (h *HUD) ShowGameOver() {
	h.over = true
	h.ShowMessage("Game Over")
}

// UpdateScore shows score.
func (h *HUD) UpdateScore(score int) { h.score.SetText(strconv.Itoa(score)) }

// OnStartButtonPressed is the button's pressed: a new game.
func (h *HUD) OnStartButtonPressed() {
	h.button.Hide()
	h.EmitSignal("start_game")
}

// OnMessageTimerTimeout hides the message, or after a game over turns it
// into the title.
func (h *HUD) OnMessageTimerTimeout() {
	if !h.over {
		h.message.Hide()
		return
	}
	h.over = false
	h.message.SetText(title)
	h.buttonTimer.Start(-1)
}

// OnButtonTimerTimeout shows the start button.
func (h *HUD) OnButtonTimerTimeout() { h.button.Show() }
