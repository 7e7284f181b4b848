module golisting

go 1.23
