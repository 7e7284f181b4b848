module gotemplatediff

go 1.23
