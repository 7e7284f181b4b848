package game

func (p *Player) Jump( {
}
