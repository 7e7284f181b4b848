module quillon.local/binding

go 1.23
