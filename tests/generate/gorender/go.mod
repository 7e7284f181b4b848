module quillon.local/bench/gorender

go 1.23
