module quillon.local/binding

go 1.19
