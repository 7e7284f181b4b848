module golisting

go 1.19
