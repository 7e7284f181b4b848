module quillon.local/bench/dodge

go 1.23

require (
	quillon.local/binding v0.0.0
	quillon.local/examples/dodge v0.0.0
)

replace (
	quillon.local/binding => ../../../binding
	quillon.local/examples/dodge => ../../../examples/dodge
)
