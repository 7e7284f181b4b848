module gotemplatebench

go 1.23
