module quillon.local/examples/dodge

go 1.23

require quillon.local/binding v0.0.0

replace quillon.local/binding => ../../binding
