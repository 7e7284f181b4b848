module quillon.local/tests/gobinding/slowstart

go 1.19

require quillon.local/binding v0.0.0

replace quillon.local/binding => ../../../binding
