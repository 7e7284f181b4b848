module quillon.local/bench/list/goparse

go 1.23
